/*
 * Stores a company with its period, tax office, involvements and postings, then a separate person
 * and sole trade; later records use the numbers that earlier calls return, so the order matters.
 */
#include <taxation/platform/Date.h>
#include <taxation/platform/Setup.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <cstdio>

using namespace Dovu::BusinessRules::Taxation;

// Enters the clients of one managed test into $DOVU_DATA_DIR, and prints their numbers for Fixture.cs.
int main() {
    // The byte 0xE9 is é in Latin-1, not UTF-8; the space after it ends the hex escape.
    const KOMA_INT_REF company = AddBusiness({
        .name = "Caf\xE9 Harbour Ltd",
        .chart = "HARBOUR",
        .incorporated = qb_builddate(1, 1, 2022),
        .tradeEnded = qb_builddate(31, 12, 2022),
    });
    // This period ends six months after the trade does, and both postings below fall between those
    // dates.
    const long period = AddAccountPeriod(company, qb_builddate(30, 6, 2023));

    CBusinessInfo_business_taxDAO office;
    office.SetBus_recno(company.InternalId());
    office.SetTax_dist("623");
    office.SetTax_ref("1234567890");
    office.Update();

    const KOMA_INT_REF director = AddPerson({.initials = "M", .surname = "Okafor"});
    const KOMA_INT_REF retired = AddPerson({.initials = "R", .surname = "Lowe"});
    AddInvolvement({.business = company, .involved = director, .acOrder = 3});
    AddInvolvement({.business = company, .involved = retired, .ended = qb_builddate(30, 6, 2022), .acOrder = 4});

    AddPosting({company, director, {727, 2}, qb_builddate(1, 2, 2023), 10'000, "Advance in \xA3"});
    // The negative amount leaves 6,000 of the 10,000 outstanding; the posting is named so that its
    // flags are set before it is added.
    NewPosting repayment{company, director, {727, 3}, qb_builddate(5, 4, 2023), -4'000, "Repayment"};
    repayment.details.flags = 5;
    AddPosting(repayment);

    const KOMA_INT_REF shareholder = AddPerson({.initials = "T", .surname = "Ashby"});
    const KOMA_INT_REF soleTrade = AddBusiness({.name = "Ashby Joinery", .companyType = CompanyType::SoleTrade});
    // Whoever reads this line depends on the order of its four numbers.
    std::printf("%ld %ld %ld %ld\n", company.InternalId(), period, shareholder.InternalId(), soleTrade.InternalId());
}
