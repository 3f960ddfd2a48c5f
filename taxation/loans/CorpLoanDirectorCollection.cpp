/*
 * Carries directors' balances from one collection into the next, matched by involvement number,
 * and adds up or reports the lines. The two stages complement each other: the first serves
 * directors found in the previous collection, the second gives 0 to the rest.
 */
#include <taxation/loans/CorpLoanDirectorCollection.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CCorpLoanDirector> CCorpLoanDirectorCollection::GetItemByInvolvementNo(long involvementNo) const {
    return FindFirst(involvementNo, &CCorpLoanDirector::GetInvolvementNo);
}

void CCorpLoanDirectorCollection::BringForwardFirstStage(counted_ptr<CCorpLoanDirectorCollection> previous,
                                                         bool reset) {
    if (!previous) return;
    for (const auto& earlier : *previous) {
        // A director who is missing here is skipped. If the previous lines are 1 and 2 and the
        // current ones 1 and 3, the first stage fills 1, drops 2, and leaves 3 to the second.
        if (const auto director = GetItemByInvolvementNo(earlier->GetInvolvementNo())) {
            GiveBroughtForward(*director, earlier->GetCarriedForward(), reset);
        }
    }
}

void CCorpLoanDirectorCollection::BringForwardSecondStage(counted_ptr<CCorpLoanDirectorCollection> previous,
                                                          bool reset) {
    if (!previous) return;
    for (const auto& director : *this) {
        if (!previous->GetItemByInvolvementNo(director->GetInvolvementNo())) GiveBroughtForward(*director, 0, reset);
    }
}

void CCorpLoanDirectorCollection::BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const {
    for (const auto& director : *this) report.emplace_back(director->GetName(), director->GetCarriedForward());
}

CCorpLoanTotals CCorpLoanDirectorCollection::GetCorpLoansTotals() const {
    CCorpLoanTotals totals;
    for (const auto& director : *this) {
        // Read-only lines stay out of the totals, though the report lists them.
        if (!director->GetReadOnly()) totals.AddLine(*director);
    }
    return totals;
}

}  // namespace Dovu::BusinessRules::Taxation
