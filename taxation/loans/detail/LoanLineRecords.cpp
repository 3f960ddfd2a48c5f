#include <taxation/loans/detail/LoanLineRecords.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// The figures of a line and their three columns, each after the record's prefix.
//     AMOUNT(figure, calculated value, overwrite value, overwritten)
//     REPAYMENT(figure, repaid, released, date)
#define MAIN_FIGURES(AMOUNT, REPAYMENT, P)                                                                       \
    AMOUNT(BroughtForward, P##BroughtForward, P##BroughtForwardOverwrite, P##BroughtForwardFlag)                 \
    AMOUNT(LoanOutstanding, P##LoanOutstanding, P##LoanOutstandingOverwrite, P##LoanOutstandingFlag)             \
    REPAYMENT(RepaymentWithin9Months, P##RepaidWithin9Month, P##ReleasedWithin9Month, P##RepaidWithin9MonthDate) \
    REPAYMENT(RepaymentAfter9Months, P##RepaidAfter9Month, P##ReleasedAfter9Month, P##RepaidAfter9MonthDate)

#define PRE_SPLIT_FIGURES(AMOUNT, REPAYMENT, P)                                                               \
    AMOUNT(LoanOutstandingPreSplit, P##LoanOutstandingPreSplit, P##LoanOutstandingOverwritePreSplit,          \
           P##LoanOutstandingFlagPreSplit)                                                                    \
    REPAYMENT(RepaymentWithin9MonthsPreSplit, P##RepaidWithin9MonthPreSplit, P##ReleasedWithin9MonthPreSplit, \
              P##RepaidWithin9MonthDatePreSplit)                                                              \
    REPAYMENT(RepaymentAfter9MonthsPreSplit, P##RepaidAfter9MonthPreSplit, P##ReleasedAfter9MonthPreSplit,    \
              P##RepaidAfter9MonthDatePreSplit)

#define LOAD_AMOUNT(Figure, Calculated, Overwrite, Overwritten) \
    line.Set##Figure(AmountOf(record.Get##Calculated(), record.Get##Overwrite(), record.Get##Overwritten()));

#define LOAD_REPAYMENT(Figure, Repaid, Released, Date) \
    line.Set##Figure({record.Get##Repaid(), record.Get##Released(), record.Get##Date()});

#define STORE_AMOUNT(Figure, Calculated, Overwrite, Overwritten)     \
    record.Set##Calculated(line.Get##Figure().GetCalculatedValue()); \
    record.Set##Overwrite(line.Get##Figure().GetOverwriteValue());   \
    record.Set##Overwritten(line.Get##Figure().IsOverwritten());

#define STORE_REPAYMENT(Figure, Repaid, Released, Date)     \
    record.Set##Repaid(line.Get##Figure().GetRepaid());     \
    record.Set##Released(line.Get##Figure().GetReleased()); \
    record.Set##Date(line.Get##Figure().GetDate());

LoanAmount AmountOf(double calculated, double overwrite, bool overwritten) {
    LoanAmount amount(calculated);
    amount.SetOverwriteValue(overwrite);
    amount.SetOverwritten(overwritten);
    return amount;
}

/// A participant's figures as they are stored. The loans are typed in anyway, so they are plain amounts.
/// The line is not copied for that: a copy of a line copies what it knows of its records too.
class StoredParticipant {
public:
    explicit StoredParticipant(const CCorpLoanParticipant& line) : m_line(line) {}

    LoanAmount GetLoanOutstanding() const { return m_line.CCorpLoanParticipant::GetLoanOutstanding().GetValue(); }
    LoanAmount GetLoanOutstandingPreSplit() const {
        return m_line.CCorpLoanParticipant::GetLoanOutstandingPreSplit().GetValue();
    }
    LoanAmount GetBroughtForward() const { return m_line.GetBroughtForward(); }
    CCorpLoanRepayment GetRepaymentWithin9Months() const { return m_line.GetRepaymentWithin9Months(); }
    CCorpLoanRepayment GetRepaymentAfter9Months() const { return m_line.GetRepaymentAfter9Months(); }
    CCorpLoanRepayment GetRepaymentWithin9MonthsPreSplit() const { return m_line.GetRepaymentWithin9MonthsPreSplit(); }
    CCorpLoanRepayment GetRepaymentAfter9MonthsPreSplit() const { return m_line.GetRepaymentAfter9MonthsPreSplit(); }

private:
    const CCorpLoanParticipant& m_line;
};

}  // namespace

void LoadLine(CCorpLoanDirector& line, const DirectorRecord& record) {
    MAIN_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Director_)
    PRE_SPLIT_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Director_)
}

void LoadLine(CCorpLoanParticipant& line, const ParticipantRecord& record) {
    line.SetName(record.GetCT600_A_Loan_Participant_Name());
    line.SetParticipantRef(record.GetCT600_A_Loan_Participant_ClientReference());
    MAIN_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Participant_)
    PRE_SPLIT_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Participant_)
}

void StoreLine(const CCorpLoanDirector& line, DirectorRecord& record) {
    record.SetCT600_A_Loan_Director_InvolvementNo(line.GetInvolvementNo());
    MAIN_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Director_)
    if (!line.HasSplitTax()) return;
    PRE_SPLIT_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Director_)
}

void StoreLine(const CCorpLoanParticipant& participant, ParticipantRecord& record) {
    const StoredParticipant line(participant);
    record.SetCT600_A_Loan_Participant_Name(participant.GetName());
    record.SetCT600_A_Loan_Participant_ClientReference(participant.GetParticipantRef());
    MAIN_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Participant_)
    if (!participant.HasSplitTax()) return;
    PRE_SPLIT_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Participant_)
}

}  // namespace Dovu::BusinessRules::Taxation
