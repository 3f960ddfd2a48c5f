/*
 * Enters a director's loan account and shows the tax on it for the first CTAP. The postings go in
 * before the loans page is requested; a repayment is then set on the director's line and saved,
 * and the totals are read last.
 */
#include "Demo.h"

namespace Demo {
namespace {

void EnterDirectorsLoanAccount(const Company& company) {
    constexpr DOVU_ACCOUNT kBroughtForward{727, 1}, kAdvances{727, 2};
    const KOMA_INT_REF director = AddPerson({.forenames = "Miriam", .surname = "Okafor"});
    Require(AddInvolvement({.business = company.client, .involved = director}) != 0, "appoint the director");

    // A positive amount is owed by the director and a negative one to the director, so the three
    // come to 28,250.
    const NewPosting postings[] = {
        {company.client, director, kBroughtForward, qb_builddate(1, 1, 2022), -2'500, "Owed to the director"},
        {company.client, director, kAdvances, qb_builddate(14, 2, 2022), 12'000, "Advance"},
        {company.client, director, kAdvances, qb_builddate(20, 9, 2022), 18'750, "Advance"},
    };
    for (const NewPosting& posting : postings) Require(AddPosting(posting) != 0, "post to the loan account");
    // Runs after the last posting and before the caller asks for the page, whose director line
    // lists these postings.
    Broker::clearDirectorPostings(company.client);
}

}  // namespace

void ShowLoansToParticipators(const Company& company) {
    EnterDirectorsLoanAccount(company);
    const auto page = Broker::GetCorpLoan(company.client, company.period, CTAP_FIRST);
    Require(page && page->IsPopulated(), "read the loans");
    // The company has one director, added above, so the line is the first.
    const auto director = page->GetDirectors()->GetItem(0);
    // Gives 5,000 repaid, nothing released, and the date. Nine months from the CTAP's end on 31
    // December 2022 run to 30 September 2023, so 31 May is in time.
    director->SetRepaymentWithin9MonthsPreSplit({5'000, 0, qb_builddate(31, 5, 2023)});
    Require(page->EnsurePersisted(), "store the loans");

    Heading("Loans to participators (CT600A), first accounting period");
    for (const CPostingRecord& posting : director->GetPostingCollection()) {
        Line(qdt_DATE_VALUE(posting.get_date()).string_value().str() + ' ' + posting.get_narrative(),
             posting.get_amount());
    }
    Line("Outstanding from " + director->GetName(), director->GetLoanOutstandingTotal().GetValue());

    const CCorpLoanTotals totals = page->GetCorpLoansTotals();
    const std::string change = totals.GetDateToSplitTax().string_value().str();
    Line("Tax on loans made before " + change, totals.GetTaxBeforeRelief(LOAN_TOTAL_PRE_SPLIT));
    Line("Tax on loans made from " + change, totals.GetTaxBeforeRelief(LOAN_TOTAL_POST_SPLIT));
    Line("Relief for repayments within nine months", -totals.GetReliefWithin9Months(LOAN_TOTAL_WHOLE));
    Line("Tax due under s455", totals.GetTaxDue(LOAN_TOTAL_WHOLE));
}

}  // namespace Demo
