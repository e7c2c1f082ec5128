// The certificate validity check.
#include "grades/certificate_check.h"

#include "grades/validity_code.h"

namespace voltari {

// Recomputes the code from the six typed texts in record order, then reports each numeric part the
// computation could not read as its own entry error before judging the printed code.
CertificateVerdict evaluateCertificate(const CertificateEntries& e) {
  // The prefix puts the typed clock at characters 16 to 23, where the record has it.
  const std::string timeOnTask = "Time on task = " + e.timeOnTask;
  const ValidityResult result =
      validityCode({e.title, e.name, e.id, e.dateTime, timeOnTask, e.score});
  CertificateVerdict verdict;
  verdict.computedCode = result.code;
  // The unreadable flags of the seed each add one message, in the order ID, date/time, score, time
  // on task.
  if (result.seed.idUnreadable) verdict.entryErrors.emplace_back("Data Entry Error - User ID");
  if (result.seed.dateTimeUnreadable) {
    verdict.entryErrors.emplace_back("Data Entry Error - Time/Date");
  }
  if (result.seed.scoreUnreadable) verdict.entryErrors.emplace_back("Data Entry Error - Score");
  if (result.seed.timeOnTaskUnreadable) {
    verdict.entryErrors.emplace_back("Data Entry Error - Time on task");
  }
  // A code mismatch is invalid whatever the entry errors. A match counts as valid only when no
  // entry error was found; otherwise the verdict stays empty.
  if (result.code != e.validityCode) {
    verdict.verdict = kInvalidVerdict;
  } else if (verdict.entryErrors.empty()) {
    verdict.verdict = kValidVerdict;
  }
  return verdict;
}

}  // namespace voltari
