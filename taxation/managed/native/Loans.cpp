/*
 * Lets the host walk from a period's loans to the page of one CTAP, then to its totals, its
 * directors or other participants, and a director's postings. Objects cross as new shares that the
 * caller releases; amounts, repayments, totals and postings are copied into packed structures that
 * the caller supplies. Setters go through Changed, which refuses a detached object. They alter the
 * object in memory only, and PersistCorpLoansCollection in Bridge.cpp does the saving.
 */
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/managed/native/EntryPoint.h>

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {

// The twins of these are in interop/NativeTypes.cs.
#pragma pack(push, 1)

struct Amount {
    // Both values cross whatever the flag says, so reading an amount and setting it again loses
    // neither.
    double overwrite;
    double calculated;
    bool overwritten;
};

struct Repayment {
    double repaid;
    double released;
    // A day number, with 0 for none.
    std::int32_t date;
};

struct Posting {
    double amount;
    // Takes the 8 bytes left of the 28 once the amount's 8 and the three integers' 12 are counted.
    DOVU_ACCOUNT account;
    std::int32_t number;
    std::int32_t date;
    std::int32_t flags;
};

// One total seen three ways. Each figure is read from the library; the whole is not added up here.
struct Parts {
    double whole;
    double preSplit;
    double postSplit;
};

struct Totals {
    Parts loanOutstanding;
    Parts repaidWithin9Months, releasedWithin9Months, repaymentWithin9Months;
    Parts repaidAfter9Months, releasedAfter9Months, repaymentAfter9Months;
    Parts taxBeforeRelief, reliefWithin9Months, reliefAfter9Months;
    double taxDue;
    double broughtForward;
    double carriedForward;
    Day dateToSplitTax;
    bool hasSplitTax;
};

#pragma pack(pop)
// Totals is ten Parts of 24 bytes, three doubles, a Day and a bool: 240 + 24 + 4 + 1 = 269. The
// sizes catch a lost packing or an added field, but not two fields of equal size that change
// places, so the order must be kept in step with the twins by hand.
static_assert(sizeof(Amount) == 17 && sizeof(Repayment) == 20 && sizeof(Posting) == 28 && sizeof(Totals) == 269);

namespace {

using Loans = CCorpLoansCollection;
using Page = CCorpLoan;
using Directors = CCorpLoanDirectorCollection;
using Participants = CCorpLoanParticipantCollection;
using Line = CCorpLoanParticipant;
using Director = CCorpLoanDirector;

Amount ToManaged(const LoanAmount& amount) {
    return {amount.GetOverwriteValue(), amount.GetCalculatedValue(), amount.IsOverwritten()};
}

LoanAmount ToNative(const Amount* from) {
    // The flag is set last, so that the host's own flag is the one that stands. An overwrite of 0
    // with the flag true is not the same as no overwrite.
    LoanAmount amount(from->calculated);
    amount.SetOverwriteValue(from->overwrite);
    amount.SetOverwritten(from->overwritten);
    return amount;
}

/// A day that a line holds as a number crosses as a date does.
std::int32_t DayToManaged(long day) {
    // The overloads in this unnamed namespace hide the outer ones, so the outer one has to be
    // named in full. It lets 0 through and throws for a day outside the calendar, which fails the
    // whole structure that holds the day.
    return static_cast<std::int32_t>(ManagedWrapper::ToManaged(qdt_DATE_VALUE(day)));
}

Repayment ToManaged(const CCorpLoanRepayment& repayment) {
    return {repayment.GetRepaid(), repayment.GetReleased(), DayToManaged(repayment.GetDate())};
}

CCorpLoanRepayment ToNative(const Repayment* from) {
    return {from->repaid, from->released, from->date};
}

Totals ToManaged(const CCorpLoanTotals& totals) {
    using Native = CCorpLoanTotals;
    // Calls one getter for each of the three kinds of total, so that a getter is named once per
    // field below.
    const auto parts = [&](double (Native::*get)(LoanTotalType) const) {
        return Parts{(totals.*get)(LOAN_TOTAL_WHOLE), (totals.*get)(LOAN_TOTAL_PRE_SPLIT),
                     (totals.*get)(LOAN_TOTAL_POST_SPLIT)};
    };
    // The initializers must follow the order of the fields in Totals. A field left out would
    // compile and cross as zero.
    return {
        .loanOutstanding = parts(&Native::GetTotalLoanOutstanding),
        .repaidWithin9Months = parts(&Native::GetTotalRepaidWithin9Months),
        .releasedWithin9Months = parts(&Native::GetTotalReleasedWithin9Months),
        .repaymentWithin9Months = parts(&Native::GetTotalRepaymentWithin9Months),
        .repaidAfter9Months = parts(&Native::GetTotalRepaidAfter9Months),
        .releasedAfter9Months = parts(&Native::GetTotalReleasedAfter9Months),
        .repaymentAfter9Months = parts(&Native::GetTotalRepaymentAfter9Months),
        .taxBeforeRelief = parts(&Native::GetTaxBeforeRelief),
        .reliefWithin9Months = parts(&Native::GetReliefWithin9Months),
        .reliefAfter9Months = parts(&Native::GetReliefAfter9Months),
        .taxDue = totals.GetTaxDue(LOAN_TOTAL_WHOLE),
        .broughtForward = totals.GetTotalBroughtForward(),
        .carriedForward = totals.GetTotalCarriedForward(),
        .dateToSplitTax = ManagedWrapper::ToManaged(totals.GetDateToSplitTax()),
        .hasSplitTax = totals.HasSplitTax(),
    };
}

/// Runs the body of an entry point that serves both the directors and the other participants.
template <class Body>
auto GuardedOnLines(const Share* lines, const Body& body) noexcept {
    // The two collections give handles of different classes, so each branch converts its result to
    // the type that crosses before the branches meet. Guarded then converts it once more, which
    // leaves a Share* or a number as it is.
    return Guarded([&] {
        // The pointer form of the cast gives null for anything but directors. Object then throws
        // if the handle is not of participants either.
        const auto* directors = dynamic_cast<const Directors*>(Held(lines).Get());
        return directors ? ManagedWrapper::ToManaged(body(*directors))
                         : ManagedWrapper::ToManaged(body(Object<Participants>(lines)));
    });
}

}  // namespace

// The pages of a period

DOVU_GETTER(Loans, bool, UpdateLoanData)

DOVU_ENTRY(Share*, Loans_GetCorpLoanForCTAP, const Share* self, CTAPNo ctap) {
    return Guarded([&] { return Object<Loans>(self).GetCorpLoanForCTAP(ctap); });
}

// A page

DOVU_PROPERTY(Page, bool, ReleasedDuringReturnPeriod)
DOVU_STRUCT_PROPERTY(Page, Amount, TotalLoansOutstanding)
DOVU_STRUCT_GETTER(Page, Totals, GetCorpLoansTotals)
DOVU_GETTER(Page, Share*, GetDirectors)
DOVU_GETTER(Page, Share*, GetOtherParticipants)

// Its directors or its other participants

DOVU_ENTRY(std::uint32_t, Lines_GetNumberOfItems, const Share* self) {
    return GuardedOnLines(self, [](const auto& lines) { return lines.GetNumberOfItems(); });
}

DOVU_ENTRY(Share*, Lines_GetItem, const Share* self, std::uint32_t index) {
    // An empty handle from GetItem crosses as null without a fault.
    return GuardedOnLines(self, [&](const auto& lines) { return lines.GetItem(index); });
}

DOVU_ENTRY(Share*, Lines_GetItemBySequence, const Share* self, std::int32_t sequenceNo) {
    return GuardedOnLines(self, [&](const auto& lines) { return lines.GetItemBySequence(sequenceNo); });
}

DOVU_ENTRY(Share*, Participants_AddNewItem, const Share* self) {
    return Guarded([&] { return Changed<Participants>(self).AddNewItem(); });
}

// The setter macro fits because Remove takes one value. True says that the call did not throw, not
// that a line was removed.
DOVU_SETTER(Participants, std::int32_t, Remove)

DOVU_ENTRY(Share*, Participants_AddNewItemFor, const Share* self, Client client) {
    return Guarded([&] { return Changed<Participants>(self).AddNewItem(ToNative(client)); });
}

// A line of either kind

DOVU_GETTER(Line, std::int32_t, GetSequenceNumber)
DOVU_PROPERTY(Line, Text, Name)
DOVU_GETTER(Line, bool, HasReference)
DOVU_GETTER(Line, bool, HasSplitTax)
DOVU_GETTER(Line, Day, GetDateToSplitTax)
DOVU_STRUCT_PROPERTY(Line, Amount, BroughtForward)
DOVU_STRUCT_PROPERTY(Line, Amount, LoanOutstanding)
DOVU_STRUCT_PROPERTY(Line, Amount, LoanOutstandingPreSplit)
DOVU_STRUCT_GETTER(Line, Amount, GetLoanOutstandingTotal)
DOVU_STRUCT_PROPERTY(Line, Repayment, RepaymentWithin9Months)
DOVU_STRUCT_PROPERTY(Line, Repayment, RepaymentWithin9MonthsPreSplit)
DOVU_STRUCT_GETTER(Line, Repayment, GetRepaymentWithin9MonthsTotal)
DOVU_STRUCT_PROPERTY(Line, Repayment, RepaymentAfter9Months)
DOVU_STRUCT_PROPERTY(Line, Repayment, RepaymentAfter9MonthsPreSplit)
DOVU_STRUCT_GETTER(Line, Repayment, GetRepaymentAfter9MonthsTotal)
DOVU_GETTER(Line, double, GetCarriedForward)

// A director

DOVU_GETTER(Director, bool, GetReadOnly)
DOVU_GETTER(Director, std::int32_t, GetDirectorOrderNumber)

DOVU_ENTRY(std::uint32_t, Director_GetNumberOfPostings, const Share* self) {
    return Guarded([&] { return static_cast<std::uint32_t>(Object<Director>(self).GetPostingCollection().size()); });
}

/// The result is the posting's narrative.
DOVU_ENTRY(Text, Director_GetPosting, const Share* self, std::uint32_t index, Posting* result) {
    return Guarded([&] {
        // Every conversion is finished before the assignment below, so a number past 32 bits or a
        // bad date leaves the caller's structure as it was.
        const CPostingRecord& posting = Object<Director>(self).GetPostingCollection().at(index);
        *result = {posting.get_amount(), posting.get_account(), ToManaged(posting.get_number()),
                   DayToManaged(posting.get_date()), ToManaged(posting.get_flags())};
        return posting.get_narrative();
    });
}

/// An index out of range changes nothing.
DOVU_ENTRY(bool, Director_SetPostingFlags, const Share* self, std::uint32_t index, std::int32_t flags) {
    return Guarded([&] {
        auto& postings = Changed<Director>(self).GetPostingCollection();
        // With three postings, index 2 sets the last one's flags, while index 3 does nothing and
        // still gives true.
        if (index < postings.size()) postings[index].set_flags(flags);
    });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
