#pragma once

#include <taxation/platform/Identifiers.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// The postings in a client's ledger. Clients and persons go by internal id.

namespace Dovu::Platform {

#pragma pack(push, 1)

/// One posting as hosts exchange it. Each text ends with a zero.
struct TLD_POSTING_DATA {
    std::int32_t number;
    double amount;  ///< In the currency of the accounts; a credit is negative.
    DOVU_ACCOUNT account;
    char narrative1[31], narrative2[31], narrative[251];
    char work_ref[11], gl_code[11];
    std::int32_t date;
    DOVU_ACCOUNT de_account;
    std::int32_t batch_no, batch_date;
    char session_id[11];
    std::int32_t flags;
    std::int32_t cancel_no, amend_no;
    std::int32_t doc_type;
    char doc_mnemonic[4];
    std::int32_t doc_flags;
    std::int32_t added;
    char vat_desc[10];
    double vat_amount;
    std::int32_t vat_post1_no, vat_period_no, vat_period_date;
    DOVU_ACCOUNT vat_account;
    double vat_rate;
    std::int32_t vat_flags;
    std::int32_t v2_acc_pdo, v2_de_acc_pdo, v2_vat_acc_pdo;
    double batch;
    double acc_cr, acc_dr, sub_acc_cr, sub_acc_dr;
    double de_acc_cr, de_acc_dr, de_sub_acc_cr, de_sub_acc_dr;
    double list, list_vat;
    std::int32_t sector_branch_order_num, sector_de_branch_order_num;
    std::int32_t sector_enterprise_order_num, sector_de_enterprise_order_num;
    std::int32_t sector_fund_order_num, sector_de_fund_order_num;
    std::int32_t sector_grant_order_num, sector_activity_order_num;
    char reserved[260];
};

#pragma pack(pop)
static_assert(sizeof(TLD_POSTING_DATA) == 856);
static_assert(offsetof(TLD_POSTING_DATA, amount) == 4 && offsetof(TLD_POSTING_DATA, account) == 12);
static_assert(offsetof(TLD_POSTING_DATA, narrative) == 82 && offsetof(TLD_POSTING_DATA, date) == 355);
static_assert(offsetof(TLD_POSTING_DATA, flags) == 386 && offsetof(TLD_POSTING_DATA, vat_amount) == 424);
static_assert(offsetof(TLD_POSTING_DATA, batch) == 476 && offsetof(TLD_POSTING_DATA, reserved) == 596);

/// The fields that every holder of a posting hands on as they are.
#define POSTING_CARRIED_FIELDS(FIELD)           \
    FIELD(DOVU_ACCOUNT, account)                \
    FIELD(std::string, narrative1)              \
    FIELD(std::string, narrative2)              \
    FIELD(std::string, narrative)               \
    FIELD(std::string, work_ref)                \
    FIELD(std::string, gl_code)                 \
    FIELD(DayNumber, date)                      \
    FIELD(DOVU_ACCOUNT, de_account)             \
    FIELD(long, batch_no)                       \
    FIELD(DayNumber, batch_date)                \
    FIELD(std::string, session_id)              \
    FIELD(long, cancel_no)                      \
    FIELD(long, amend_no)                       \
    FIELD(long, doc_type)                       \
    FIELD(std::string, doc_mnemonic)            \
    FIELD(long, doc_flags)                      \
    FIELD(long, added)                          \
    FIELD(double, vat_amount)                   \
    FIELD(long, vat_post1_no)                   \
    FIELD(long, vat_period_no)                  \
    FIELD(DayNumber, vat_period_date)           \
    FIELD(DOVU_ACCOUNT, vat_account)            \
    FIELD(Rate, vat_rate)                       \
    FIELD(long, vat_flags)                      \
    FIELD(long, v2_acc_pdo)                     \
    FIELD(long, v2_de_acc_pdo)                  \
    FIELD(long, v2_vat_acc_pdo)                 \
    FIELD(double, batch)                        \
    FIELD(double, acc_cr)                       \
    FIELD(double, acc_dr)                       \
    FIELD(double, sub_acc_cr)                   \
    FIELD(double, sub_acc_dr)                   \
    FIELD(double, de_acc_cr)                    \
    FIELD(double, de_acc_dr)                    \
    FIELD(double, de_sub_acc_cr)                \
    FIELD(double, de_sub_acc_dr)                \
    FIELD(double, list)                         \
    FIELD(double, list_vat)                     \
    FIELD(long, sector_branch_order_num)        \
    FIELD(long, sector_de_branch_order_num)     \
    FIELD(long, sector_enterprise_order_num)    \
    FIELD(long, sector_de_enterprise_order_num) \
    FIELD(long, sector_fund_order_num)          \
    FIELD(long, sector_de_fund_order_num)       \
    FIELD(long, sector_grant_order_num)         \
    FIELD(long, sector_activity_order_num)

/// All of them but the number.
#define POSTING_FIELDS(FIELD)    \
    FIELD(double, amount)        \
    FIELD(long, flags)           \
    FIELD(std::string, vat_desc) \
    POSTING_CARRIED_FIELDS(FIELD)

/// The value of a field of `TLD_POSTING_DATA`. A text that lacks its zero ends with the field.
template <class T>
T PostingField(T value) requires(!std::is_pointer_v<T>) {
    return value;
}

template <std::size_t Size>
std::string PostingField(const char (&text)[Size]) {
    return {text, std::find(text, text + Size, '\0')};
}

/// Replaces `*postings` with the person's postings on these accounts, in the order entered, from the start
/// of the annual period that holds `periodEnd` up to that day, and returns 1. A `*postingEntry` of 0 becomes
/// the period's, if it has one; the dates alone choose the postings. The result is 0, with nothing changed,
/// for a null pointer or when there is no such period. A read that fails throws `StorageError`.
DOVU_API int ap_get_account_postings_for_pdo(long client, unsigned long* postingEntry,
                                             const std::vector<DOVU_ACCOUNT>* accounts, long person, long periodEnd,
                                             std::vector<TLD_POSTING_DATA>* postings);

/// Stores a posting's flags and returns 1; 0 when the client has no such posting or the write fails.
/// The number alone finds the posting, so the posting entry has no effect.
DOVU_API int ap_update_account_posting_flags(long client, unsigned long postingEntry, long number, long flags);

}  // namespace Dovu::Platform
