#pragma once

#include <taxation/loans/CorpLoanDBAccessBase.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Identifiers.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

namespace Legacy {

/// Reads the records that held a CTAP's loans before the CT600A page had its own, so that they can be
/// imported. It never writes, and knows no directors. All the lines that bear one name are added up
/// into one participant.
class DOVU_API CCorpLoanDBAccessLegacy : public CCorpLoanDBAccessBase {
public:
    bool Persist(CCorpLoansCollection*) override { return false; }
    bool Persist(CCorpLoanDirectorCollection*) override { return false; }
    bool Persist(CCorpLoanDirector*) override { return false; }
    bool Persist(CCorpLoanParticipantCollection*) override { return false; }
    bool Persist(CCorpLoanParticipant*) override { return false; }
    bool Persist(CCorpLoan*) override { return false; }

    bool Populate(CCorpLoansCollection*) override { return false; }
    bool Populate(CCorpLoanDirectorCollection*) override { return false; }
    bool Populate(CCorpLoanDirector*) override { return false; }
    bool Populate(CCorpLoanParticipantCollection* participants) override;
    /// A participant is filled by its collection.
    bool Populate(CCorpLoanParticipant*) override { return true; }
    bool Populate(CCorpLoan* loan) override;

    bool Delete(CCorpLoansCollection*) override { return false; }
    bool Delete(CCorpLoanDirectorCollection*) override { return false; }
    bool Delete(CCorpLoanDirector*) override { return false; }
    bool Delete(CCorpLoanParticipantCollection*) override { return false; }
    bool Delete(CCorpLoanParticipant*) override { return false; }
    bool Delete(CCorpLoan*) override { return false; }

protected:
    /// The total of loans outstanding.
    virtual bool PopulateCT600Part4Loan(CCorpLoan* loan);
    /// Whether loans were released.
    virtual bool PopulateCT600Loans1(CCorpLoan* loan);
    /// The loans.
    virtual bool PopulateCT600Loans2(CCorpLoanParticipantCollection* participants);
    /// The repayments within nine months.
    virtual bool PopulateCT600LoansRelief(CCorpLoanParticipantCollection* participants);
    /// The later repayments.
    virtual bool PopulateCT600LoansPart3(CCorpLoanParticipantCollection* participants);
    /// Adds a participant with this sequence number when none has the name.
    virtual counted_ptr<CCorpLoanParticipant> GetParticipantByName(CCorpLoanParticipantCollection* participants,
                                                                   const std::string& name, long sequenceNumber);
};

}  // namespace Legacy

/// The process's one `Legacy::CCorpLoanDBAccessLegacy`.
DOVU_API counted_ptr<CCorpLoanDBAccessBase> GetSharedCorpLoanDBAccessLegacy();

// Each gives a new object that is read through it, and is not populated yet.
DOVU_API counted_ptr<CCorpLoan> CreateCorpLoanLegacy(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
DOVU_API counted_ptr<CCorpLoanParticipantCollection> CreateCorpLoanParticipantCollectionLegacy(
    const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
DOVU_API counted_ptr<CCorpLoanParticipant> CreateCorpLoanParticipantLegacy(const KOMA_INT_REF& client, long periodRecNo,
                                                                           CTAPNo ctap, long sequenceNumber);

}  // namespace Dovu::BusinessRules::Taxation
