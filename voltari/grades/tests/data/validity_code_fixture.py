#!/usr/bin/env python3
# Fixture generator (Python 3) for the validity-code tests: works out the codes of the fixed
# records from the written rules of the grade record, apart from the C++ code, so that a reader can
# re-derive every pinned code.  Run it from anywhere:
#     python3 voltari/grades/tests/data/validity_code_fixture.py
# It prints each record's seed and code; with --write-grade-file PATH it also writes the report
# fixture g1234567.89 (five records and three stray lines, CR LF line ends).
#
# The rules, as the grade file format states them:
#   seed = sum of the byte values of the first 30 characters of (the clock hh:mm:ss of the time
#          on task, characters 16-23, followed by the date/time text)
#        + the ID's first six characters as a number + the rest of the ID as a number
#        + minute, day of month and second of the date/time (characters 21-22, 6-7, 24-25)
#        + the first three characters of the score as a number
#        + the seconds of the time on task (characters 22-23);
#   sample = name + title; step = len // 9 (at least 1); positions step, 2 step, ... up to len
#            (1-based), at most 30 characters, a blank sampled as the filler letter;
#   letters: state = seed mod 2^16; for each sampled byte c:
#            v = (c xor (state >> 8)) mod 256, folded into 'A'..'Z' by steps of 26,
#            an excluded letter replaced by the next one,
#            state = ((state + letter) * multiplier + addend) mod 2^16.
# The constants are the program's choice (filler, fold step, excluded letters, multiplier, addend).
import sys

FILLER = ord("K")
FOLD = 26
EXCLUDED = "IO"
MULTIPLIER = 40503
ADDEND = 13849
MAX_LETTERS = 30


def seed(title, name, ident, date_time, time_on_task, score):
    stamp = (time_on_task[15:23] + date_time)[:30]
    total = sum(stamp.encode("cp1252"))
    total += int(ident[:6]) + (int(ident[6:]) if len(ident) > 6 else 0)
    total += int(date_time[20:22]) + int(date_time[5:7]) + int(date_time[23:25])
    total += int(score[:3])
    total += int(time_on_task[21:23])
    return total


def letters(seed_value, name, title):
    joined = (name + title).encode("cp1252")
    step = max(len(joined) // 9, 1)
    state = seed_value % 65536
    code = ""
    position = step
    while position <= len(joined) and len(code) < MAX_LETTERS:
        c = joined[position - 1]
        if c == ord(" "):
            c = FILLER
        v = (c ^ (state >> 8)) % 256
        while v > ord("Z"):
            v -= FOLD
        while v < ord("A"):
            v += FOLD
        if chr(v) in EXCLUDED:
            v += 1
        code += chr(v)
        state = ((state + v) * MULTIPLIER + ADDEND) % 65536
        position += step
    return code


MARY = ("DC Series One", "Mary Smith", "123456789", "Mon. 05-Jun-2000 14:03:09",
        "Time on task:  00:12:34", "85")
TEST_MODE = ("DC Troubleshooting 2", "TEST MODE ONLY", "333", "Sat. 12-Dec-2026 23:59:01",
             "Time on task:  01:00:00", "120")
MARY_86 = MARY[:5] + ("86",)


def code(record):
    title, name = record[0], record[1]
    return letters(seed(*record), name, title)


def grade_file():
    """The report fixture: Mary's record, a record with an unreadable minute, Mary's record again,
    Mary's record with its score edited to 95, the test-mode record, three stray lines."""
    mary = MARY + (code(MARY),)
    damaged = ("DC Parallel Two", "Mary Smith", "123456789", "Tue. 06-Jun-2000 09:1x:00",
               "Time on task:  00:20:00", "90", "ABCDEF")
    edited = MARY[:5] + ("95", code(MARY))
    test_mode = TEST_MODE + (code(TEST_MODE),)
    lines = [*mary, *damaged, *mary, *edited, *test_mode, "stray", "lines", "here"]
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


if __name__ == "__main__":
    for label, record in (("mary", MARY), ("test_mode", TEST_MODE), ("mary_score_86", MARY_86)):
        print(f"{label}: seed={seed(*record)} low16={seed(*record) % 65536} code={code(record)}")
    if len(sys.argv) == 3 and sys.argv[1] == "--write-grade-file":
        with open(sys.argv[2], "wb") as out:
            out.write(grade_file())
