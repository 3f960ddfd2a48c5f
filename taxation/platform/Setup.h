#pragma once

#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Configuration.h>
#include <taxation/platform/Identifiers.h>
#include <taxation/platform/Ledger.h>

#include <string>

// How a host enters its clients and what belongs to them. Each call is one save. One that fails is
// reported, stores nothing, and gives 0, false or the reference {0, 0}.

namespace Dovu::Platform {

struct NewBusiness {
    std::string name{};
    short companyType = CompanyType::LimitedCompany;
    short base = 0;                                         ///< 2, 3 and 4 are not resident in the UK.
    std::string chart{};                                    ///< Empty: the client has no chart.
    long incorporated = 0, tradeBegun = 0, tradeEnded = 0;  ///< Each is 0 or a day of the calendar.
};

DOVU_API KOMA_INT_REF AddBusiness(const NewBusiness& business);

struct NewPerson {
    std::string title{}, initials{}, forenames{}, surname{};
};

DOVU_API KOMA_INT_REF AddPerson(const NewPerson& person);

DOVU_API KOMA_INT_REF AddTrust(const std::string& name);

struct NewInvolvement {
    KOMA_INT_REF business{}, involved{};
    long started = 0;
    long ended = 0;  ///< 0 while the person is still involved.
    long acOrder = 0;
    unsigned short type = kDirectorOrPartner;
};

/// Returns the involvement's number, which is unique across all businesses. The first is 1. A day that is
/// neither 0 nor a date of the calendar is reported, nothing is stored, and the result is 0.
DOVU_API long AddInvolvement(const NewInvolvement& involvement);

struct NewPosting {
    KOMA_INT_REF client{};
    KOMA_INT_REF person{};  ///< Whose account it is, such as the director on a loan account.
    DOVU_ACCOUNT account{};
    long date = 0;
    double amount = 0;           ///< In the currency of the accounts; a credit is negative.
    std::string narrative{};     ///< Read back as at most 250 characters.
    TLD_POSTING_DATA details{};  ///< Gives the fields that are not named above, except the number.
};

/// Returns the posting's number, which is unique across all clients. Loans that have been read already
/// take it in after the broker's `clearDirectorPostings`. A posting without a date, or with a day that is
/// no date of the calendar, is reported and not stored, and the result is 0.
DOVU_API long AddPosting(const NewPosting& posting);

/// Whom an account's property word is set for.
enum class PropertyLevel {
    Chart,       ///< The chart's own value.
    AllClients,  ///< The practice's default, for the clients that have no entry.
    Client,
};

struct NewAccountProperty {
    std::string chart{};
    DOVU_ACCOUNT account{};
    long word = 0;
    PropertyLevel level = PropertyLevel::Chart;
    KOMA_INT_REF client{};  ///< Only for `PropertyLevel::Client`.
};

/// Replaces the word of an entry that is there already.
DOVU_API bool AddAccountProperty(const NewAccountProperty& property);

/// Returns the period's record number, which is unique across all clients. The end is a day of the calendar,
/// not before the business was incorporated (or, if it has no such date, began to trade), and not that of
/// another period of the client.
DOVU_API long AddAccountPeriod(const KOMA_INT_REF& client, long endDate, int periodType = kAnnualPeriod);

/// Marks a period as posted: gives it a posting entry and, if the client has a chart, the business-tax entry
/// with that serial number. Returns the number, which is unique across all clients. A period that has one keeps it.
DOVU_API long AddPostingEntry(const KOMA_INT_REF& client, long periodRecNo);

/// Lists a company in VOKPELTD.NQL as a user of the limited-company package. Listing it again changes nothing.
DOVU_API bool AddPackageClient(const KOMA_INT_REF& company);

/// Gives a person a record in the personal-tax file of a year, such as VOYI2024.nql, unless it is there already.
DOVU_API bool AddYearFileRecord(const KOMA_INT_REF& person, long taxYear);

}  // namespace Dovu::Platform
