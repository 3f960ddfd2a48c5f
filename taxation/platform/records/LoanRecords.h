/*
 * Describes the stored records of loans to participators, as column lists that `DOVU_RECORD` turns
 * into classes of the `CCorporationsBaseDAO` family. Types 245 to 247 are the page itself: a
 * header, then lines for directors and for other participants, which take most of their columns
 * from one shared list. The lower numbers are the older layout, which splits a loan, its relief
 * and the totals over separate records.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

#include <string>

// The CT600A page of loans to participators: a header for each CTAP, and a record for each line.

namespace Dovu::DataAccess::TaxationData {

// The outstanding total has a flag of its own beside it, so the two have to be read and written
// together.
#define LOAN_HEADER_COLUMNS(COLUMN)                           \
    COLUMN(bool, CT600_A_Loan_ReleasedDuringReturnPeriodFlag) \
    COLUMN(bool, CT600_A_Loan_UpgradeFinishFlag)              \
    COLUMN(bool, CT600_A_Loan_TotalLoansOutstandingFlag)      \
    COLUMN(double, CT600_A_Loan_TotalLoansOutstanding)
DOVU_RECORD(CCorporations_CT600_A_LOANDAO, CCorporationsBaseDAO, 245, LOAN_HEADER_COLUMNS);

// What both kinds of line hold, each under a prefix of its own.
#define LOAN_LINE_COLUMNS(COLUMN, Prefix)                     \
    COLUMN(double, Prefix##BroughtForward)                    \
    COLUMN(double, Prefix##BroughtForwardOverwrite)           \
    COLUMN(bool, Prefix##BroughtForwardFlag)                  \
    COLUMN(double, Prefix##LoanOutstanding)                   \
    COLUMN(double, Prefix##LoanOutstandingOverwrite)          \
    COLUMN(bool, Prefix##LoanOutstandingFlag)                 \
    COLUMN(double, Prefix##RepaidWithin9Month)                \
    COLUMN(double, Prefix##ReleasedWithin9Month)              \
    COLUMN(DayNumber, Prefix##RepaidWithin9MonthDate)         \
    COLUMN(double, Prefix##RepaidAfter9Month)                 \
    COLUMN(double, Prefix##ReleasedAfter9Month)               \
    COLUMN(DayNumber, Prefix##RepaidAfter9MonthDate)          \
    COLUMN(double, Prefix##LoanOutstandingPreSplit)           \
    COLUMN(double, Prefix##LoanOutstandingOverwritePreSplit)  \
    COLUMN(bool, Prefix##LoanOutstandingFlagPreSplit)         \
    COLUMN(double, Prefix##RepaidWithin9MonthPreSplit)        \
    COLUMN(double, Prefix##ReleasedWithin9MonthPreSplit)      \
    COLUMN(DayNumber, Prefix##RepaidWithin9MonthDatePreSplit) \
    COLUMN(double, Prefix##RepaidAfter9MonthPreSplit)         \
    COLUMN(double, Prefix##ReleasedAfter9MonthPreSplit)       \
    COLUMN(DayNumber, Prefix##RepaidAfter9MonthDatePreSplit)

// The sequence is the director's involvement number.
#define LOAN_DIRECTOR_COLUMNS(COLUMN)                 \
    COLUMN(long, CT600_A_Loan_Director_InvolvementNo) \
    LOAN_LINE_COLUMNS(COLUMN, CT600_A_Loan_Director_)
// The director's involvement number is in the record twice, as the sequence in the key and as a
// column, so code that sets one has to set the other. The prefix is pasted onto each shared name,
// which gives `CT600_A_Loan_Director_BroughtForward` for `BroughtForward`.
DOVU_RECORD(CCorporations_CT600_A_LOAN_DirectorDAO, CCorporationsBaseDAO, 246, LOAN_DIRECTOR_COLUMNS);

// A column added to the shared list appears in both kinds of line. Nine of its columns have a
// `PreSplit` twin, but the brought-forward ones have none, and one date serves both the repaid and
// the released amount of each nine-month group.
#define LOAN_PARTICIPANT_COLUMNS(COLUMN)                           \
    COLUMN(std::string, CT600_A_Loan_Participant_Name)             \
    COLUMN(KOMA_INT_REF, CT600_A_Loan_Participant_ClientReference) \
    LOAN_LINE_COLUMNS(COLUMN, CT600_A_Loan_Participant_)
DOVU_RECORD(CCorporations_CT600_A_LOAN_ParticipantDAO, CCorporationsBaseDAO, 247, LOAN_PARTICIPANT_COLUMNS);

// The legacy records, which held a CTAP's loans before the page had its own. The library only reads them.

#define LEGACY_LOANS_TOTAL_COLUMNS(COLUMN) COLUMN(double, CT600_Part4Loans_TotalA12)
DOVU_RECORD(CCorporations_CT600_Part4LoansDAO, CCorporationsBaseDAO, 83, LEGACY_LOANS_TOTAL_COLUMNS);

// A long, unlike the amounts around it, which are double.
#define LEGACY_LOANS_RELEASED_COLUMNS(COLUMN) COLUMN(long, CT600_LoansReleased)
DOVU_RECORD(CCorporations_CT600_LOANS1DAO, CCorporationsBaseDAO, 77, LEGACY_LOANS_RELEASED_COLUMNS);

// A loan is known here only by a name and an amount. The record has no involvement number or
// client reference with which to tell a director from another participant.
#define LEGACY_LOAN_COLUMNS(COLUMN)          \
    COLUMN(std::string, CT600_AssociateName) \
    COLUMN(double, CT600_LoanAmount)
DOVU_RECORD(CCorporations_CT600_LOANS2DAO, CCorporationsBaseDAO, 78, LEGACY_LOAN_COLUMNS);

// Relief is a separate record from the loan it reduces, and its columns hold no reference to that
// loan beyond the name.
#define LEGACY_RELIEF_WITHIN_9_MONTHS_COLUMNS(COLUMN) \
    COLUMN(std::string, CT600_LoansRelief2_Name)      \
    COLUMN(double, CT600_LoansRelief2_AmountRepaid)   \
    COLUMN(double, CT600_LoansRelief2_AmountReleased) \
    COLUMN(DayNumber, CT600_LoansRelief2_Date)
DOVU_RECORD(CCorporations_CT600_LoansRelief2DAO, CCorporationsBaseDAO, 80, LEGACY_RELIEF_WITHIN_9_MONTHS_COLUMNS);

// The same four values as in record 80, under other names. Only the record type says on which side
// of the nine months a repayment falls, so swapping the two classes would move the relief without
// any type error.
#define LEGACY_RELIEF_AFTER_9_MONTHS_COLUMNS(COLUMN) \
    COLUMN(std::string, CT600_Part3Loans2_Name)      \
    COLUMN(double, CT600_Part3Loans2_AmountRepaid)   \
    COLUMN(double, CT600_Part3Loans2_AmountReleased) \
    COLUMN(DayNumber, CT600_Part3Loans2_Date)
DOVU_RECORD(CCorporations_CT600_Part3Loans2DAO, CCorporationsBaseDAO, 82, LEGACY_RELIEF_AFTER_9_MONTHS_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
