// Checking a printed certificate: the texts typed from it get their validity code computed again
// and compared with the code printed on it.
#pragma once

#include <string>
#include <vector>

namespace voltari {

// The certificate texts as typed (8-bit, Windows-1252): the time on task is its clock part hh:mm:ss
// only, the score its number.
struct CertificateEntries {
  std::string title;
  std::string name;
  std::string id;
  std::string dateTime;
  std::string score;
  std::string timeOnTask;
  std::string validityCode;
};

struct CertificateVerdict {
  // "Data Entry Error - ..." for each numeric part that could not be read.
  std::vector<std::string> entryErrors;
  // "VALID DATA", "One or more items invalid", or empty when the codes agree but an entry error
  // was reported.
  std::string verdict;
  std::string computedCode;
};

inline constexpr const char* kValidVerdict = "VALID DATA";
inline constexpr const char* kInvalidVerdict = "One or more items invalid";

CertificateVerdict evaluateCertificate(const CertificateEntries& entries);

}  // namespace voltari
