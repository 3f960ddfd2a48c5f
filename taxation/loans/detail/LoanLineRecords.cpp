#include <taxation/loans/detail/LoanLineRecords.h>
#include <taxation/loans/detail/S455Terms.h>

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

bool HasASplitThatMoved(const CCorpLoanParticipant& line) {
    return !line.HasSplitTax() && WasSplitOnATestOf1April2022(line.GetCtapStartDate(), line.GetCtapEndDate());
}

/// The figures that a line of a CTAP that was split on a test of 1 April 2022 stored before the split are loans
/// of the whole CTAP, made in the tax year of its one rate: they are read into the line's own figures, and the
/// next save stores them there.
void TakeInTheFiguresBeforeASplitThatMoved(CCorpLoanParticipant& line) {
    // As stored, with any overwrite: a director's own figures would be those of the postings.
    const LoanAmount outstanding = line.CCorpLoanParticipant::GetLoanOutstanding();
    const LoanAmount outstandingBefore = line.CCorpLoanParticipant::GetLoanOutstandingPreSplit();
    const CCorpLoanRepayment withinBefore = line.GetRepaymentWithin9MonthsPreSplit();
    const CCorpLoanRepayment afterBefore = line.GetRepaymentAfter9MonthsPreSplit();
    const bool nothingBefore = outstandingBefore == LoanAmount() && withinBefore == CCorpLoanRepayment() &&
                               afterBefore == CCorpLoanRepayment();
    if (nothingBefore || !HasASplitThatMoved(line)) return;
    line.SetLoanOutstanding(outstanding + outstandingBefore);
    line.SetRepaymentWithin9Months(line.GetRepaymentWithin9Months() + withinBefore);
    line.SetRepaymentAfter9Months(line.GetRepaymentAfter9Months() + afterBefore);
    line.SetLoanOutstandingPreSplit({});
    line.SetRepaymentWithin9MonthsPreSplit({});
    line.SetRepaymentAfter9MonthsPreSplit({});
}

/// A split line stores its figures before the split, and so does a line whose split moved, which empties them.
bool StoresFiguresBeforeASplit(const CCorpLoanParticipant& line) {
    return line.HasSplitTax() || HasASplitThatMoved(line);
}

}  // namespace

void LoadLine(CCorpLoanDirector& line, const DirectorRecord& record) {
    MAIN_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Director_)
    PRE_SPLIT_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Director_)
    TakeInTheFiguresBeforeASplitThatMoved(line);
}

void LoadLine(CCorpLoanParticipant& line, const ParticipantRecord& record) {
    line.SetName(record.GetCT600_A_Loan_Participant_Name());
    line.SetParticipantRef(record.GetCT600_A_Loan_Participant_ClientReference());
    MAIN_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Participant_)
    PRE_SPLIT_FIGURES(LOAD_AMOUNT, LOAD_REPAYMENT, CT600_A_Loan_Participant_)
    TakeInTheFiguresBeforeASplitThatMoved(line);
}

void StoreLine(const CCorpLoanDirector& line, DirectorRecord& record) {
    record.SetCT600_A_Loan_Director_InvolvementNo(line.GetInvolvementNo());
    MAIN_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Director_)
    if (!StoresFiguresBeforeASplit(line)) return;
    PRE_SPLIT_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Director_)
}

void StoreLine(const CCorpLoanParticipant& participant, ParticipantRecord& record) {
    const StoredParticipant line(participant);
    record.SetCT600_A_Loan_Participant_Name(participant.GetName());
    record.SetCT600_A_Loan_Participant_ClientReference(participant.GetParticipantRef());
    MAIN_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Participant_)
    if (!StoresFiguresBeforeASplit(participant)) return;
    PRE_SPLIT_FIGURES(STORE_AMOUNT, STORE_REPAYMENT, CT600_A_Loan_Participant_)
}

}  // namespace Dovu::BusinessRules::Taxation
