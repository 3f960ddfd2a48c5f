/*
 * Fills a loan page and its other participants from CT600 records. Populating a CCorpLoan first
 * sets the page's own values, then attaches a participant collection that is given the same shared
 * strategy, so populating the collection comes back to this class. There the loan records and both
 * kinds of repayment record are merged by name, one participant for each name. The factories at
 * the end hand that one strategy to every object they make.
 */
#include <taxation/loans/CorpLoan.h>
#include <taxation/loans/CorpLoanDBAccessLegacy.h>
#include <taxation/loans/detail/LoanAccess.h>
#include <taxation/platform/records/LoanRecords.h>

namespace Dovu::BusinessRules::Taxation {

namespace Legacy {
namespace {

// Repaid and released are rounded separately, and before the caller adds them to the line, so a
// participant's total is a sum of rounded amounts and not a rounded sum. Amounts from the loan
// records do not pass through here.
CCorpLoanRepayment InWholePounds(double repaid, double released, long date) {
    return {CCorpLoanRoundingPolicyImpl::Round(repaid), CCorpLoanRoundingPolicyImpl::Round(released), date};
}

}  // namespace

bool CCorpLoanDBAccessLegacy::Populate(CCorpLoan* loan) {
    // Both readers return true here even when there is no record, so false can only come from an
    // override; the participants are then left unset.
    if (!PopulateCT600Part4Loan(loan) || !PopulateCT600Loans1(loan)) return false;
    loan->SetOtherParticipants(
        CreateCorpLoanParticipantCollectionLegacy(loan->GetClient(), loan->GetPeriodRecNo(), loan->GetCTAPNo()));
    return loan->GetOtherParticipants()->EnsurePopulated();
}

bool CCorpLoanDBAccessLegacy::PopulateCT600Part4Loan(CCorpLoan* loan) {
    auto record = RecordFor<CCorporations_CT600_Part4LoansDAO>(*loan);
    // A total of 0 is treated like a missing record: the loan keeps the total it had, and no
    // overwrite of 0 is set.
    if (record.Read() && record.GetCT600_Part4Loans_TotalA12() != 0) {
        loan->SetTotalLoansOutstanding(LoanAmount::Overwritten(record.GetCT600_Part4Loans_TotalA12()));
    }
    return true;
}

bool CCorpLoanDBAccessLegacy::PopulateCT600Loans1(CCorpLoan* loan) {
    auto record = RecordFor<CCorporations_CT600_LOANS1DAO>(*loan);
    // Only whether the amount differs from 0 is kept. Without a record the flag stays as it was.
    if (record.Read()) loan->SetReleasedDuringReturnPeriod(record.GetCT600_LoansReleased() != 0);
    return true;
}

bool CCorpLoanDBAccessLegacy::Populate(CCorpLoanParticipantCollection* participants) {
    // Loans are read first, so a borrower with loans and repayments takes the sequence number of a
    // loan record. A repayment record supplies the number only for a name without a loan.
    PopulateCT600Loans2(participants);
    PopulateCT600LoansRelief(participants);
    PopulateCT600LoansPart3(participants);
    return true;
}

bool CCorpLoanDBAccessLegacy::PopulateCT600Loans2(CCorpLoanParticipantCollection* participants) {
    ForEachRecord<CCorporations_CT600_LOANS2DAO>(*participants, [&](const auto& record) {
        const auto line = GetParticipantByName(participants, record.GetCT600_AssociateName(), record.GetSequence());
        // The getter returns a copy, so the sum has to be set back. Two records of 1000 and 500
        // under one name leave one line with 1500.
        line->SetLoanOutstanding(line->GetLoanOutstanding() + record.GetCT600_LoanAmount());
    });
    return true;
}

bool CCorpLoanDBAccessLegacy::PopulateCT600LoansRelief(CCorpLoanParticipantCollection* participants) {
    ForEachRecord<CCorporations_CT600_LoansRelief2DAO>(*participants, [&](const auto& record) {
        const auto line = GetParticipantByName(participants, record.GetCT600_LoansRelief2_Name(), record.GetSequence());
        const auto repayment =
            InWholePounds(record.GetCT600_LoansRelief2_AmountRepaid(), record.GetCT600_LoansRelief2_AmountReleased(),
                          record.GetCT600_LoansRelief2_Date());
        line->SetRepaymentWithin9Months(line->GetRepaymentWithin9Months() + repayment);
    });
    return true;
}

bool CCorpLoanDBAccessLegacy::PopulateCT600LoansPart3(CCorpLoanParticipantCollection* participants) {
    ForEachRecord<CCorporations_CT600_Part3Loans2DAO>(*participants, [&](const auto& record) {
        const auto line = GetParticipantByName(participants, record.GetCT600_Part3Loans2_Name(), record.GetSequence());
        const auto repayment =
            InWholePounds(record.GetCT600_Part3Loans2_AmountRepaid(), record.GetCT600_Part3Loans2_AmountReleased(),
                          record.GetCT600_Part3Loans2_Date());
        // The kind of record alone decides that a repayment counts as late; its date is stored but
        // not compared with the nine months.
        line->SetRepaymentAfter9Months(line->GetRepaymentAfter9Months() + repayment);
    });
    return true;
}

counted_ptr<CCorpLoanParticipant> CCorpLoanDBAccessLegacy::GetParticipantByName(
    CCorpLoanParticipantCollection* participants, const std::string& name, long sequenceNumber) {
    // On a match sequenceNumber is ignored: the line keeps the number of the record that created
    // it.
    if (const auto found = participants->GetFirstItemWithName(name)) return found;
    const auto line = CreateCorpLoanParticipantLegacy(participants->GetClient(), participants->GetPeriodRecNo(),
                                                      participants->GetCTAPNo(), sequenceNumber);
    // Later records find the line by this name, so it must be set before a caller asks for the
    // same borrower again.
    line->SetName(name);
    participants->Add(line);
    // Populating a single participant reads nothing in this strategy; the amounts come from the
    // caller, which adds them to the returned line.
    line->EnsurePopulated();
    return line;
}

}  // namespace Legacy

counted_ptr<CCorpLoanDBAccessBase> GetSharedCorpLoanDBAccessLegacy() {
    // Built once, on the first call, even if several threads arrive together; the static handle
    // then keeps it alive for later callers.
    static const counted_ptr<CCorpLoanDBAccessBase> strategy(new Legacy::CCorpLoanDBAccessLegacy);
    return strategy;
}

counted_ptr<CCorpLoan> CreateCorpLoanLegacy(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return CreateWith<CCorpLoan>(GetSharedCorpLoanDBAccessLegacy(), client, periodRecNo, ctap);
}

counted_ptr<CCorpLoanParticipantCollection> CreateCorpLoanParticipantCollectionLegacy(const KOMA_INT_REF& client,
                                                                                      long periodRecNo, CTAPNo ctap) {
    return CreateWith<CCorpLoanParticipantCollection>(GetSharedCorpLoanDBAccessLegacy(), client, periodRecNo, ctap);
}

counted_ptr<CCorpLoanParticipant> CreateCorpLoanParticipantLegacy(const KOMA_INT_REF& client, long periodRecNo,
                                                                  CTAPNo ctap, long sequenceNumber) {
    return CreateWith<CCorpLoanParticipant>(GetSharedCorpLoanDBAccessLegacy(), client, periodRecNo, ctap,
                                            sequenceNumber);
}

}  // namespace Dovu::BusinessRules::Taxation
