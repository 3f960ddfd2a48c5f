/*
 * Sets up a company with one period of account and gives the loan tests short ways to add
 * directors, postings and participants. The accessors ask the Broker again at each call and keep
 * no pointer, so after a restart or a change event they return what is current then. They follow
 * the members client and period, which a test may change to move to another company or period.
 */
#pragma once

#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoansCollection.h>

#include <tests/support/Fixture.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// A close company. Its period of account is 2023, in which the s455 rate does not change, until a test sets another.
class LoanTest : public TaxationTest {
protected:
    // Postings are made against the person, while a line on the page is found by the involvement,
    // and one person may have several.
    struct Director {
        KOMA_INT_REF person;
        long involvementNo;
    };

    LoanTest() { StartCompany(Day(1, 1, 2023), Day(31, 12, 2023)); }

    // May be called again within a test. Directors added before belong to the former company and
    // must be added anew.
    void StartCompany(long start, long end) {
        client = AddBusiness({.name = "Close Ltd", .incorporated = start});
        period = AddAccountPeriod(client, end);
    }

    Director AddDirector(const std::string& surname, long order = 0, long started = 0, long ended = 0) {
        const KOMA_INT_REF person = AddPerson({.surname = surname});
        return {person, AddInvolvement({client, person, started, ended, order})};
    }

    // A positive amount is drawn by the director and a negative one is a credit. Returns the
    // posting's number.
    long Post(const Director& director, long date, double amount, DOVU_ACCOUNT account = {727, 2}) {
        return AddPosting({client, director.person, account, date, amount});
    }

    counted_ptr<CCorpLoansCollection> Loans() const { return Broker::GetCorpLoansCollection(client, period); }
    counted_ptr<CCorpLoan> Page(CTAPNo ctap = CTAP_FIRST) const { return Broker::GetCorpLoan(client, period, ctap); }
    counted_ptr<CCorpLoanParticipantCollection> Participants() const { return Page()->GetOtherParticipants(); }

    counted_ptr<CCorpLoanDirector> LineOf(const Director& director, CTAPNo ctap = CTAP_FIRST) const {
        return Page(ctap)->GetDirectors()->GetItemByInvolvementNo(director.involvementNo);
    }

    // The line has a name but no participant reference, so bringing forward by reference passes it
    // over.
    counted_ptr<CCorpLoanParticipant> Lend(const std::string& name, double amount) const {
        const auto line = Participants()->AddNewItem();
        line->SetName(name);
        line->SetLoanOutstanding(amount);
        return line;
    }

    KOMA_INT_REF client;
    long period = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
