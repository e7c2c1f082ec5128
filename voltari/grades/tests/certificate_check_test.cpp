// The certificate check recomputes the code from the typed texts and answers as the window does.
#include "grades/certificate_check.h"

#include <gtest/gtest.h>

namespace {

// Mary Smith's certificate; its code is pinned by the validity-code tests.
voltari::CertificateEntries mary() {
  return {"DC Series One", "Mary Smith", "123456789", "Mon. 05-Jun-2000 14:03:09",
          "85", "00:12:34", "YJHNMHSPUHK"};
}

TEST(CertificateCheck, Answers) {
  struct Case {
    const char* what;
    voltari::CertificateEntries entries;
    const char* verdict;
    std::vector<std::string> errors;
  };
  auto changed = [](auto edit) {
    voltari::CertificateEntries e = mary();
    edit(e);
    return e;
  };
  const Case cases[] = {
      {"as printed", mary(), "VALID DATA", {}},
      {"score changed", changed([](auto& e) { e.score = "95"; }), "One or more items invalid", {}},
      {"name changed", changed([](auto& e) { e.name = "Mery Smith"; }),
       "One or more items invalid", {}},
      {"time on task typed with its prefix",
       changed([](auto& e) { e.timeOnTask = "Time on task:  00:12:34"; }),
       "One or more items invalid", {"Data Entry Error - Time on task"}},
      {"date/time cut short", changed([](auto& e) { e.dateTime = "Mon. 05-Jun-2000"; }),
       "One or more items invalid", {"Data Entry Error - Time/Date"}},
      {"ID with a letter", changed([](auto& e) { e.id = "12345678x"; }),
       "One or more items invalid", {"Data Entry Error - User ID"}},
  };
  for (const Case& c : cases) {
    const voltari::CertificateVerdict v = voltari::evaluateCertificate(c.entries);
    EXPECT_EQ(v.verdict, c.verdict) << c.what;
    EXPECT_EQ(v.entryErrors, c.errors) << c.what;
  }
}

TEST(CertificateCheck, MatchingCodeWithAnEntryErrorGivesNoVerdict) {
  // With the score unreadable the seed lacks 85; the code typed is the one computed without it.
  voltari::CertificateEntries e = mary();
  e.score = "x";
  e.validityCode = voltari::evaluateCertificate(e).computedCode;
  const voltari::CertificateVerdict v = voltari::evaluateCertificate(e);
  EXPECT_EQ(v.verdict, "");
  EXPECT_EQ(v.entryErrors, std::vector<std::string>{"Data Entry Error - Score"});
}

}  // namespace
