#!/usr/bin/env python3
"""Writes the project-file fixtures of the reader tests, byte by byte from the documented layout
(not by the program's own writer): Windows-1252 text, every line ended by CR LF.

  v4_three_columns.dru  version "4.0": a liquid column, a gas column with its six gas texts and a
                        branch column; a font, widths and row height other than the defaults.
  v1_three_columns.dru  version "1": three columns, then the nine closing lines; the second
                        column is an orifice.

Run it in this folder with Python 3: python3 make_project_fixtures.py
"""

ROWS = 25


def column(cells):
    """The 25 cells of a column from a {row: text} map; rows not given are empty."""
    assert all(0 <= row < ROWS for row in cells)
    return [cells.get(row, "") for row in range(ROWS)]


LIQUID = column({
    0: "1", 1: "Water/liq.", 2: "1.000", 3: "998.200", 4: "1002.000", 6: "feed line",
    7: "circular/1", 8: "Diameter of pipe D in mm: 100.000", 9: "Length of pipe L in m: 1.000",
    13: "0.035", 14: "3523", 17: "turbulent", 18: "0.100", 19: "0.042", 20: "0.424",
    23: "0.003", 24: "0.000",
})
# A gas column: the medium cell carries pressure, temperatures and their units after tabs.
GAS = column({
    0: "2", 1: "Air/gas.\t2\t20\t20\tbar\t°C\t°C", 2: "100.000", 3: "1.200", 4: "18.000",
    7: "circular/1", 8: "Diameter of pipe D in mm: 100.000", 9: "Length of pipe L in m: 10.000",
    13: "3.537", 14: "2.36E+0004", 17: "turbulent", 18: "0.100", 19: "0.028", 20: "2.806",
    23: "0.211", 24: "0.000",
})
BRANCH = column({
    0: "3", 1: "Water/liq.", 2: "10.000", 3: "998.200", 4: "1002.000",
    7: "Branch flowing asunder/1", 8: "Diameter D1 in mm: 100.000",
    9: "Diameter D2 in mm: 50.000", 10: "Radius R in mm: 0.000", 11: "Angle w in degree: 45",
    13: "0.354", 14: "3.52E+0004", 15: "0.566", 16: "2.82E+0004", 17: "turbulent",
    20: "0.019", 21: "1.539", 22: "0.961", 23: "0.012", 24: "0.000",
})

V4_HEADER = [
    "4.0",                      # version
    "M",                        # metric output
    "3",                        # calculations
    "150\t150\t180\t150\t",     # widths of columns 0..3, each followed by a tab
    "18",                       # row height
    "Arial",                    # font name
    "255",                      # colour 0x000000FF: red
    "10",                       # size in points
    "1", "0", "0", "1",         # bold, italic, underline, strike-out
]

V1_COLUMNS = [
    column({0: "1", 1: "Water/liq.", 2: "1.000", 3: "998.200", 4: "1002.000",
            7: "circular/1", 8: "Diameter of pipe D in mm: 100.000",
            9: "Length of pipe L in m: 1.000", 13: "0.035", 14: "3523", 17: "turbulent",
            18: "0.100", 19: "0.042", 20: "0.424", 23: "0.003", 24: "0.000"}),
    column({0: "2", 1: "Oil/liq.", 2: "5.000", 3: "870.000", 4: "30000.000",
            7: "Orifice sharp-edged/1", 8: "Diameter of pipe D in mm: 50.000",
            9: "Diameter of orifice d in mm: 30.000", 13: "0.707", 14: "1025",
            17: "laminar", 20: "57.322", 23: "12.500", 24: "0.013"}),
    column({0: "3", 1: "Water/liq.", 7: "Vertical difference/1", 2: "1.000", 3: "998.200",
            4: "1002.000", 8: "Vertical difference H in m: 10.000", 23: "979.234",
            24: "0.979"}),
]
V1_TRAILER = [
    "120",          # default column width
    "18",           # default row height
    "Courier New",  # font name
    "0",            # colour: black
    "9",            # size
    "0", "1", "0", "0",  # bold, italic, underline, strike-out
]


def write(name, lines):
    with open(name, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


write("v4_three_columns.dru", V4_HEADER + LIQUID + GAS + BRANCH)
write("v1_three_columns.dru", [cell for c in V1_COLUMNS for cell in c] + V1_TRAILER)
