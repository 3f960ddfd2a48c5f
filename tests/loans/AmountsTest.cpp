/*
 * Checks the arithmetic of the loan amounts and repayments: where pence are rounded, which of a
 * calculated and an overwritten value is shown, and what a sum keeps of its parts.
 */
#include <taxation/loans/CorpLoanRepayment.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

TEST(LoanAmountTest, KeepsWholePoundsAndLetsAnOverwriteWin) {
    LoanAmount amount(99.5);
    amount.SetOverwriteValue(0.49);
    EXPECT_EQ(amount.GetValue(), 100);
    amount.SetOverwritten(true);
    EXPECT_EQ(amount.GetValue(), 0);
    // Both show 0 but the first still holds its calculated 100, so equality looks at more than the
    // value shown.
    EXPECT_NE(amount, LoanAmount::Overwritten(0));

    // Without a reset the overwrite stays in force and the 250 goes in behind it as the calculated
    // value.
    amount.BringForwardFrom(LoanAmount::Overwritten(250), false);
    EXPECT_EQ(amount.GetValue(), 0);
    EXPECT_EQ(amount.GetCalculatedValue(), 250);
    amount.SetOverwriteValue(7);
    amount.BringForwardFrom(300, true);
    EXPECT_EQ(amount, LoanAmount(300));
}

TEST(LoanAmountTest, AnOverwriteMakesTheWholeSumAnOverwrite) {
    EXPECT_EQ(LoanAmount(100) + LoanAmount(50), LoanAmount(150));
    EXPECT_EQ(LoanAmount::Overwritten(100) + LoanAmount(50), LoanAmount::Overwritten(150));
    EXPECT_EQ(LoanAmount(100) += LoanAmount::Overwritten(50), LoanAmount::Overwritten(150));
}

TEST(LoanRepaymentTest, RoundsOnAssignmentAndAddsUpToTheLaterDate) {
    const CCorpLoanRepayment typed(123.4, 10.6, 500);
    EXPECT_EQ(CCorpLoanRepayment(typed).GetRepaid(), 123.4);
    CCorpLoanRepayment assigned;
    // Construction and copying keep the pence; assignment rounds 123.4 to 123 and 10.6 to 11.
    assigned = typed;
    EXPECT_EQ(assigned, CCorpLoanRepayment(123, 11, 500));

    const CCorpLoanRepayment undated(0.25, 1, 0), sum(123.25, 12, 500);
    EXPECT_EQ(assigned + undated, sum);
    EXPECT_EQ(undated + assigned, sum);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
