/*
 * Moves the loan classes between memory and their stored records, with an overload for each class.
 * Reading a page takes its header first, then its participants and directors, and legacy records
 * last, only while the header's upgrade flag is unset. Saving writes the header before the two
 * collections. The strategy object holds no data of its own, so the factories can share one. The
 * protected steps are virtual, and several depend on what an earlier step has set.
 */
#pragma once

#include <taxation/loans/CorpLoanDBAccessBase.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Identifiers.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

class CDirector;

/// Stores the loan classes in the CT600A records. It keeps a page's directors in step with the company's,
/// gives them their postings, and imports a CTAP's legacy records until its page has been saved.
class DOVU_API CCorpLoanDBAccess : public CCorpLoanDBAccessBase {
public:
    /// The CTAPs that a period can have, up to `CTAP_END`.
    static constexpr CTAPNo m_periodIndexes[] = {CTAP_FIRST, CTAP_SECOND, CTAP_THIRD, CTAP_FOURTH, CTAP_END};

    /// Each is one save, which stops at the first part that fails.
    bool Persist(CCorpLoansCollection* loans) override;
    bool Persist(CCorpLoanDirectorCollection* directors) override;
    bool Persist(CCorpLoanDirector* director) override;
    bool Persist(CCorpLoanParticipantCollection* participants) override;
    // Throws StorageError, rather than returning false, for a line from a legacy import that the
    // stored header does not record yet.
    bool Persist(CCorpLoanParticipant* participant) override;
    bool Persist(CCorpLoan* loan) override;

    // False when the period has no CTAP.
    bool Populate(CCorpLoansCollection* loans) override;
    // Matching with the involvements comes before the postings and the sort, since it sets the
    // client reference and the order number that they use.
    bool Populate(CCorpLoanDirectorCollection* directors) override;
    bool Populate(CCorpLoanDirector* director) override;
    bool Populate(CCorpLoanParticipantCollection* participants) override;
    bool Populate(CCorpLoanParticipant* participant) override;
    // The upgrade flag is set on the object alone and reaches the store with a later save.
    bool Populate(CCorpLoan* loan) override;

    /// Only single lines are deleted.
    bool Delete(CCorpLoansCollection*) override { return false; }
    bool Delete(CCorpLoanDirectorCollection*) override { return false; }
    bool Delete(CCorpLoanDirector* director) override;
    bool Delete(CCorpLoanParticipantCollection*) override { return false; }
    bool Delete(CCorpLoanParticipant* participant) override;
    bool Delete(CCorpLoan*) override { return false; }

protected:
    using Involvements = std::vector<counted_ptr<CDirector>>;

    virtual bool PopulateDirectors(CCorpLoanDirectorCollection* directors);
    virtual bool PopulateDirectorsSyncWithInvolvements(CCorpLoanDirectorCollection* directors);
    virtual bool PopulateDirectorsSyncCollections(CCorpLoanDirectorCollection* directors,
                                                  const Involvements& involvements);
    virtual bool PopulateDirectorsDeleteMissing(CCorpLoanDirectorCollection* directors,
                                                const Involvements& involvements);
    virtual bool PopulateDirectorsFillExternalData(CCorpLoanDirectorCollection* directors);
    virtual bool PopulateDirectorsMarkReadOnly(CCorpLoanDirectorCollection* directors);
    virtual bool PopulateDirectorsSortByOrderNumber(CCorpLoanDirectorCollection* directors);
    // An end date of 0 counts as the latest, so an open term takes the postings before one that
    // has ended.
    virtual bool PopulateDirectorPostings(counted_ptr<CCorpLoanDirector> director);
    virtual bool PersistDirector(CCorpLoanDirector* director);
    // Marks are noted as stored only after the postings have been saved, so a failure leaves them
    // as changed.
    virtual bool PersistDirectorPostings(CCorpLoanDirector* director);

    // A page without a record still succeeds and keeps its initial values.
    virtual bool PopulateLoanData(CCorpLoan* loan);
    virtual bool PersistLoanData(CCorpLoan* loan);
    virtual bool PopulateLoanCollections(CCorpLoan* loan);
    virtual bool PersistLoanCollections(CCorpLoan* loan);
    // A null collection counts as saved.
    virtual bool PersistLoanParticipantsCollection(CCorpLoan* loan);
    virtual bool PersistLoanDirectorsCollection(CCorpLoan* loan);
    virtual bool PopulateLoanParticipantsCollection(CCorpLoan* loan);
    virtual bool PopulateLoanDirectorsCollection(CCorpLoan* loan);
    virtual bool PopulateLoanLegacyData(CCorpLoan* loan);
};

/// The process's one `CCorpLoanDBAccess`.
DOVU_API counted_ptr<CCorpLoanDBAccessBase> GetSharedCorpLoanDBAccess();

// Each gives a new object that is stored through it, and is not populated yet.
DOVU_API counted_ptr<CCorpLoansCollection> CreateCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo);
DOVU_API counted_ptr<CCorpLoan> CreateCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
DOVU_API counted_ptr<CCorpLoanDirectorCollection> CreateCorpLoanDirectorCollection(const KOMA_INT_REF& client,
                                                                                   long periodRecNo, CTAPNo ctap);
// The involvement number is also the sequence under which the line's record is stored.
DOVU_API counted_ptr<CCorpLoanDirector> CreateCorpLoanDirector(const KOMA_INT_REF& client, long periodRecNo,
                                                               CTAPNo ctap, long involvementNo);
DOVU_API counted_ptr<CCorpLoanParticipantCollection> CreateCorpLoanParticipantCollection(const KOMA_INT_REF& client,
                                                                                         long periodRecNo, CTAPNo ctap);
DOVU_API counted_ptr<CCorpLoanParticipant> CreateCorpLoanParticipant(const KOMA_INT_REF& client, long periodRecNo,
                                                                     CTAPNo ctap, long sequenceNumber);

}  // namespace Dovu::BusinessRules::Taxation
