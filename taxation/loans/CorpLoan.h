#pragma once

#include <taxation/loans/CorpLoanDirectorCollection.h>
#include <taxation/loans/CorpLoanParticipantCollection.h>

#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The CT600A page of one CTAP: the loans that a close company has made to its participators.
///
/// A copy shares no line with its source, and counts as populated.
class DOVU_API CCorpLoan : public CCorpBusinessObjectBase, public LoanStorage<CCorpLoan> {
public:
    CCorpLoan() = default;
    CCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CCorpBusinessObjectBase(client, periodRecNo, ctap) {}
    CCorpLoan(const CCorpLoan& other);
    CCorpLoan& operator=(const CCorpLoan& other);

    /// Empties the two collections in place, and also resets `IsPopulated`.
    void Clear() override;
    /// Builds new collections. True also for a page that has never been stored.
    bool Populate() override { return PopulateImpl(this); }
    bool Persist() override { return PersistImpl(this); }
    /// False: only single lines are deleted.
    bool Delete() override { return DeleteImpl(this); }

    /// The page's own collections; empty handles until it has been read.
    counted_ptr<CCorpLoanDirectorCollection> GetDirectors() const { return m_directors; }
    counted_ptr<CCorpLoanParticipantCollection> GetOtherParticipants() const { return m_participants; }
    void SetDirectors(counted_ptr<CCorpLoanDirectorCollection> directors) { m_directors = std::move(directors); }
    void SetOtherParticipants(counted_ptr<CCorpLoanParticipantCollection> others) {
        m_participants = std::move(others);
    }

    bool GetReleasedDuringReturnPeriod() const { return m_released; }
    void SetReleasedDuringReturnPeriod(bool released) { m_released = released; }

    /// Whether the legacy records have been imported. Until the page is saved, every read imports them afresh.
    bool GetUpgradeFinish() const { return m_upgradeFinished; }
    void SetUpgradeFinish(bool finished) { m_upgradeFinished = finished; }

    /// The host's own figure for the loans of all periods. Only an overwrite is read back.
    LoanAmount GetTotalLoansOutstanding() const { return m_totalOutstanding; }
    void SetTotalLoansOutstanding(const LoanAmount& amount) { m_totalOutstanding = amount; }

    unsigned NumberOfItemsWithData() const;
    unsigned NumberOfItemsWithOutstanding() const;
    unsigned NumberOfItemsWithRepaidWithin9Months() const;
    unsigned NumberOfItemsWithRepaidAfter9Months() const;

    bool HasData() const { return NumberOfItemsWithData() != 0 || HasDataTotalLoansOutstanding(); }
    /// Whether the page must be filed with the return.
    bool RequiredCT600A() const;

    CCorpLoanTotals GetCorpLoansTotals() const;

    /// Both collections bring forward from those of `previous`. An empty handle changes nothing.
    virtual void BringForward(counted_ptr<CCorpLoan> previous, bool reset);
    /// Appends what would be brought forward from this page, the directors first.
    virtual void BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const;

    /// Marks the page, its collections and their lines as detached: copies have taken their place.
    void DetachWithItsLines();
    /// Whether the page holds what `other` holds: its own answers and each line of its collections.
    bool HoldsWhatIsIn(const CCorpLoan& other) const;

    /// Takes the total, the released answer and the participants of a legacy page. The upgrade is then
    /// finished, also for an empty handle.
    void ImportLegacyRecords(counted_ptr<CCorpLoan> legacy);

protected:
    using DirectorCount = unsigned (CCorpLoanDirectorCollection::*)() const;
    using ParticipantCount = unsigned (CCorpLoanParticipantCollection::*)() const;

    unsigned NumberOfItems(DirectorCount directors, ParticipantCount participants) const;
    bool HasDataTotalLoansOutstanding() const;
    /// Where the other page lacks a collection, this page keeps its own.
    void CopyCollections(const CCorpLoan& other);

private:
    bool m_released = false;
    bool m_upgradeFinished = false;
    counted_ptr<CCorpLoanDirectorCollection> m_directors;
    counted_ptr<CCorpLoanParticipantCollection> m_participants;
    LoanAmount m_totalOutstanding;
};

}  // namespace Dovu::BusinessRules::Taxation
