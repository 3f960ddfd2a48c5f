#pragma once

#include <taxation/loans/CorpLoanLines.h>
#include <taxation/loans/CorpLoanParticipant.h>
#include <taxation/loans/CorpLoanTotals.h>

#include <optional>
#include <string>

namespace Dovu::BusinessRules::Taxation {

/// The participators of a CT600A page who are not directors. Lines are brought forward by client reference,
/// the lines of one borrower as one sum, and one is added for a borrower who still owes something; lines
/// without a reference take no part.
class DOVU_API CCorpLoanParticipantCollection
    : public CCorpLoanLines<CCorpLoanParticipantCollection, CCorpLoanParticipant> {
    using Handle = counted_ptr<CCorpLoanParticipant>;

public:
    using CCorpLoanLines::CCorpLoanLines;

    /// The line belongs to the collection's practice, and is refused as the collection is once the data
    /// directory has changed. It reads nothing of what is stored under its number, and counts as read, so it holds
    /// only what the host enters; where another writer has stored that number by the time it is saved, the save is
    /// refused.
    Handle AddNewItem();
    /// A new line with the client's name; an empty handle when the client has a line already.
    Handle AddNewItem(const KOMA_INT_REF& reference);

    /// Case and blanks count.
    Handle GetFirstItemWithName(const std::string& name) const;
    Handle GetItemWithRef(const KOMA_INT_REF& reference) const;

    void BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const override;

    /// The amounts of all lines. The page's totals add the rates and the tax.
    CCorpLoanTotals GetCorpLoansTotals() const;

    /// Adds a new line for each legacy line that has data. References and pre-split amounts are not taken.
    void ImportLegacyRecords(counted_ptr<CCorpLoanParticipantCollection> legacy);

    /// What the page took from its legacy records together with this collection's lines.
    struct LegacyImport {
        bool released = false;
        LoanAmount totalLoansOutstanding;
    };
    /// A save of the collection also records on its page that the import was made, with what the page took,
    /// unless the page has been stored since. So the legacy records are taken in once, however the lines are saved.
    /// Until the import is recorded, reading the collection again takes the legacy lines in again.
    const std::optional<LegacyImport>& GetLegacyImport() const { return m_legacyImport; }
    void SetLegacyImport(const std::optional<LegacyImport>& import) { m_legacyImport = import; }

protected:
    void BringForwardFirstStage(counted_ptr<CCorpLoanParticipantCollection> previous, bool reset) override;
    void BringForwardSecondStage(counted_ptr<CCorpLoanParticipantCollection> previous, bool reset) override;

    bool CanBeBroughtForward(const Handle& line) const { return line && line->HasReference(); }
    /// What all the lines of a participant carry forward.
    double GetCarriedForwardOf(const KOMA_INT_REF& reference) const;
    bool CanAddNewBroughtForwardItem(double carriedForward, const Handle& existing) const;
    /// The line that takes what the participant of `earlier` carries forward; an empty handle when none is needed.
    Handle AddNewBringForwardItem(const Handle& earlier, double carriedForward);

private:
    std::optional<LegacyImport> m_legacyImport;
};

}  // namespace Dovu::BusinessRules::Taxation
