/*
 * Matches the borrowers of two pages by reference and moves each one's debt from the earlier page
 * to this one. The first stage walks the earlier page and gives each borrower's sum to one line
 * here, adding the line if need be; the second walks this page and gives 0 to borrowers whom the
 * earlier page lacks. Between them, each line here with a reference is given an amount by exactly
 * one stage.
 */
#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoanParticipantCollection.h>
#include <taxation/platform/Amounts.h>

#include <set>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CCorpLoanParticipant> CCorpLoanParticipantCollection::AddNewItem() {
    const Handle line = CreateCorpLoanParticipant(GetClient(), GetPeriodRecNo(), GetCTAPNo(), GetNewSequenceNo());
    line->TakePracticeOf(*this);
    line->SetPopulated(true);
    Add(line);
    return line;
}

counted_ptr<CCorpLoanParticipant> CCorpLoanParticipantCollection::AddNewItem(const KOMA_INT_REF& reference) {
    // Checked before the line is made, since the plain `AddNewItem` adds it to the collection at
    // once: a later refusal would leave an empty line behind.
    if (GetItemWithRef(reference)) return {};
    const Handle line = AddNewItem();
    line->SetParticipantRef(reference);
    // The name is looked up from the reference, so the reference has to be set first.
    line->UpdateNameFromRef();
    return line;
}

counted_ptr<CCorpLoanParticipant> CCorpLoanParticipantCollection::GetFirstItemWithName(const std::string& name) const {
    return FindFirst(name, &CCorpLoanParticipant::GetName);
}

counted_ptr<CCorpLoanParticipant> CCorpLoanParticipantCollection::GetItemWithRef(const KOMA_INT_REF& reference) const {
    return FindFirst(reference, &CCorpLoanParticipant::GetParticipantRef);
}

// A participant may have several lines. What they carry forward is brought forward as one sum, to the
// participant's first line here; the participant's other lines here bring forward nothing, so that the debt
// is counted once.
void CCorpLoanParticipantCollection::BringForwardFirstStage(counted_ptr<CCorpLoanParticipantCollection> previous,
                                                            bool reset) {
    if (!previous) return;
    std::set<KOMA_INT_REF> broughtForward;
    for (const Handle& earlier : *previous) {
        if (!CanBeBroughtForward(earlier)) continue;
        const KOMA_INT_REF participant = earlier->GetParticipantRef();
        // The sum taken at a participant's first line covers the later ones too. With lines of 300
        // and 200, the first gives 500 and the second is passed over.
        if (!broughtForward.insert(participant).second) continue;
        const double carriedForward = previous->GetCarriedForwardOf(participant);
        // This may add a line, so it runs before the loop over this collection, which then reaches
        // the new line as well. The handle is empty only when there is no line here and nothing to
        // carry, and then the loop matches no line.
        const Handle first = AddNewBringForwardItem(earlier, carriedForward);
        for (const Handle& line : *this) {
            if (line->GetParticipantRef() != participant) continue;
            GiveBroughtForward(*line, line == first ? carriedForward : 0, reset);
        }
    }
}

void CCorpLoanParticipantCollection::BringForwardSecondStage(counted_ptr<CCorpLoanParticipantCollection> previous,
                                                             bool reset) {
    if (!previous) return;
    for (const Handle& line : *this) {
        // Giving 0 replaces what an earlier run may have calculated from a line that has since
        // gone from the previous page.
        if (CanBeBroughtForward(line) && !previous->GetItemWithRef(line->GetParticipantRef())) {
            GiveBroughtForward(*line, 0, reset);
        }
    }
}

double CCorpLoanParticipantCollection::GetCarriedForwardOf(const KOMA_INT_REF& reference) const {
    double carriedForward = 0;
    for (const Handle& line : *this) {
        if (line->GetParticipantRef() == reference) carriedForward += line->GetCarriedForward();
    }
    return carriedForward;
}

bool CCorpLoanParticipantCollection::CanAddNewBroughtForwardItem(double carriedForward, const Handle& existing) const {
    // The sum decides, not the single lines: 500 and -500 come to 0 and add no line, while a sum
    // below 0 does add one.
    return !existing && !IsZero(carriedForward);
}

counted_ptr<CCorpLoanParticipant> CCorpLoanParticipantCollection::AddNewBringForwardItem(const Handle& earlier,
                                                                                         double carriedForward) {
    Handle line = GetItemWithRef(earlier->GetParticipantRef());
    if (CanAddNewBroughtForwardItem(carriedForward, line)) {
        line = AddNewItem(earlier->GetParticipantRef());
        // Replaces the name that `AddNewItem` took from the reference. The handle is not empty
        // here, because the lookup above has just found no line with this reference.
        line->SetName(earlier->GetName());
    }
    return line;
}

void CCorpLoanParticipantCollection::BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const {
    for (const Handle& line : *this) {
        if (CanBeBroughtForward(line)) report.emplace_back(line->GetName(), line->GetCarriedForward());
    }
}

CCorpLoanTotals CCorpLoanParticipantCollection::GetCorpLoansTotals() const {
    CCorpLoanTotals totals;
    for (const Handle& line : *this) totals.AddLine(*line);
    return totals;
}

void CCorpLoanParticipantCollection::ImportLegacyRecords(counted_ptr<CCorpLoanParticipantCollection> legacy) {
    // The loop below adds to this collection, so importing it into itself would change the lines
    // while they are being walked.
    if (!legacy || legacy.get() == this) return;
    for (const Handle& old : *legacy) {
        if (!old->HasData()) continue;
        const Handle line = AddNewItem();
        line->SetFromLegacyImport();
        line->SetName(old->GetName());
        line->SetRepaymentWithin9Months(old->GetRepaymentWithin9Months());
        line->SetRepaymentAfter9Months(old->GetRepaymentAfter9Months());
        line->SetLoanOutstanding(old->GetLoanOutstanding());
        line->SetBroughtForward(old->GetBroughtForward());
    }
}

}  // namespace Dovu::BusinessRules::Taxation
