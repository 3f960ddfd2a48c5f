/*
 * Builds the five business-tax records from column lists, in which each entry gives a type and a
 * name to whatever macro is passed in as `COLUMN`. The key, the record type and the common figures
 * go into one base class, and a second base adds what only a CTAP's record holds. The five records
 * add no columns of their own and differ in their base and record type. The file name at the end
 * is the one under which BusinessTaxAPRecords.cpp registers a file view of the whole family.
 */
#pragma once

#include <taxation/platform/Record.h>

#include <string>

// The business-tax record of a period of account: one for each trade, and in a period with several CTAPs
// one for each CTAP as well. The record type of a CTAP's record is its pools value.

namespace Dovu::DataAccess::TaxationData {

// It takes all three parts to tell records apart. If period 7 has trades 1 and 2, and CTAP records
// of types 2 and 3 for both, the keys are (7, 2, 1), (7, 2, 2), (7, 3, 1) and (7, 3, 2). The file
// view in BusinessTaxAPRecords.cpp lays out the same parts in the same order, at offsets 0, 4 and
// 6, so a part that is added, widened or moved here has to be changed there too.
#define BUSINESS_TAX_AP_KEY(COLUMN) \
    COLUMN(long, Period_recno)      \
    COLUMN(short, Record_type)      \
    COLUMN(long, Multiple_trade_id)

// Gp, Sp and Mp are the general, special-rate and motor pools; bf and cf are brought and carried forward.
#define BUSINESS_TAX_AP_FIGURES(COLUMN)                               \
    COLUMN(std::string, Ct200_ref1)                                   \
    COLUMN(std::string, Ct200_ref2)                                   \
    COLUMN(std::string, Ct200_ref3)                                   \
    COLUMN(long, Noassoc_fy1)                                         \
    COLUMN(long, Noassoc_fy2)                                         \
    COLUMN(char, First_yr)                                            \
    COLUMN(char, Last_yr)                                             \
    COLUMN(double, FII)                                               \
    COLUMN(double, FII2)                                              \
    COLUMN(double, FII3)                                              \
    COLUMN(double, Chg_gains)                                         \
    COLUMN(double, Chg_loss)                                          \
    COLUMN(double, Chg_loss_bf)                                       \
    COLUMN(double, Chg_loss_cf)                                       \
    COLUMN(double, Loss_bf)                                           \
    COLUMN(double, Loss_bfPre2017)                                    \
    COLUMN(double, Loss_bfPost2017)                                   \
    COLUMN(double, Loss_cf)                                           \
    COLUMN(double, Loss_cfPre2017)                                    \
    COLUMN(double, Loss_cfPost2017)                                   \
    COLUMN(double, Loss_bb)                                           \
    COLUMN(double, Loss_cb)                                           \
    COLUMN(double, Inctax_deducted)                                   \
    COLUMN(double, Ct_paid)                                           \
    COLUMN(double, Act_paid)                                          \
    COLUMN(double, Act_cf)                                            \
    COLUMN(double, Act_bf)                                            \
    COLUMN(double, Act_bb)                                            \
    COLUMN(double, Act_cb)                                            \
    COLUMN(double, Act_woff)                                          \
    COLUMN(double, Sact_bf)                                           \
    COLUMN(double, Sact_cf)                                           \
    COLUMN(double, Sact_bb)                                           \
    COLUMN(double, Sact_cb)                                           \
    COLUMN(double, Sch_A_loss_bf)                                     \
    COLUMN(double, Sch_A_loss_used)                                   \
    COLUMN(double, Sch_A_loss_cf)                                     \
    COLUMN(double, Cap_allow)                                         \
    COLUMN(double, Iba_ca)                                            \
    COLUMN(double, Iba_bchg)                                          \
    COLUMN(double, Aba_ca)                                            \
    COLUMN(double, Aba_bchg)                                          \
    COLUMN(short, Cap_adjust)                                         \
    COLUMN(double, Lla_ca)                                            \
    COLUMN(double, Lla_bchg)                                          \
    COLUMN(double, Lla_qe)                                            \
    COLUMN(double, Gp_wdv_bf)                                         \
    COLUMN(double, Gp_add)                                            \
    COLUMN(double, Gp_disp)                                           \
    COLUMN(double, Gp_disp_superdeduction)                            \
    COLUMN(double, Gp_disp_fullexp)                                   \
    COLUMN(double, Gp_wda)                                            \
    COLUMN(double, Gp_add_fya)                                        \
    COLUMN(double, Gp_fya)                                            \
    COLUMN(double, Gp_add_fya40)                                      \
    COLUMN(double, Gp_fya40)                                          \
    COLUMN(double, Gp_add_fya130)                                     \
    COLUMN(double, Gp_fya130)                                         \
    COLUMN(double, Gp_add_fullexpfya100)                              \
    COLUMN(double, Gp_fullexpfya100)                                  \
    COLUMN(double, Gp_add_fya100)                                     \
    COLUMN(double, Gp_fya100)                                         \
    COLUMN(double, Mp_wdv_bf)                                         \
    COLUMN(double, Mp_add)                                            \
    COLUMN(double, Mp_disp)                                           \
    COLUMN(double, Mp_wda)                                            \
    COLUMN(char, Pflag)                                               \
    COLUMN(double, Adj_profit)                                        \
    COLUMN(double, Int_recvd)                                         \
    COLUMN(char, Flags)                                               \
    COLUMN(double, Ctap_rent)                                         \
    COLUMN(double, Ctap_chg_gross)                                    \
    COLUMN(double, Ctap_chg_loss)                                     \
    COLUMN(double, Gp_bchg)                                           \
    COLUMN(double, Gp_wdvcf)                                          \
    COLUMN(char, Gp_last_yr)                                          \
    COLUMN(char, Gp_alldisp)                                          \
    COLUMN(char, Gp_balca)                                            \
    COLUMN(long, Gp_mergeassets)                                      \
    COLUMN(long, Override_gp_wdvbf)                                   \
    COLUMN(double, Mp_bchg)                                           \
    COLUMN(double, Mp_wdvcf)                                          \
    COLUMN(char, Mp_last_yr)                                          \
    COLUMN(char, Mp_alldisp)                                          \
    COLUMN(char, Mp_balca)                                            \
    COLUMN(long, Mp_mergeassets)                                      \
    COLUMN(long, Environ_friend)                                      \
    COLUMN(long, Environ_friend_or)                                   \
    COLUMN(long, UseTPDValsForIBA)                                    \
    COLUMN(int, BroughtForward)                                       \
    COLUMN(double, Gp_add_aia)                                        \
    COLUMN(double, Gp_add_aia_fy1)                                    \
    COLUMN(double, Gp_add_aia_fy2)                                    \
    COLUMN(double, Gp_add_aia_fy3)                                    \
    COLUMN(double, Gp_aia)                                            \
    COLUMN(double, Sp_wdv_bf)                                         \
    COLUMN(double, Sp_fromLLP)                                        \
    COLUMN(double, Sp_add)                                            \
    COLUMN(double, Sp_disp)                                           \
    COLUMN(double, Sp_disp_superdeduction)                            \
    COLUMN(double, Sp_disp_fullexp)                                   \
    COLUMN(double, Sp_wda)                                            \
    COLUMN(double, Sp_add_fya100)                                     \
    COLUMN(double, Sp_add_fya50)                                      \
    COLUMN(double, Sp_add_fullexpfya50)                               \
    COLUMN(double, Sp_add_aia)                                        \
    COLUMN(double, Sp_add_aia_fy1)                                    \
    COLUMN(double, Sp_add_aia_fy2)                                    \
    COLUMN(double, Sp_add_aia_fy3)                                    \
    COLUMN(double, Sp_fya100)                                         \
    COLUMN(double, Sp_fya50)                                          \
    COLUMN(double, Sp_fullexpfya50)                                   \
    COLUMN(double, Sp_aia)                                            \
    COLUMN(double, Sp_bchg)                                           \
    COLUMN(double, Sp_balca)                                          \
    COLUMN(char, Sp_last_yr)                                          \
    COLUMN(char, Spflag)                                              \
    COLUMN(double, Sact_treated)                                      \
    COLUMN(double, Gp_write_off_small_pool_value)                     \
    COLUMN(double, Sp_write_off_small_pool_value)                     \
    COLUMN(double, Alternative_aia_limit)                             \
    COLUMN(double, Aia_used)                                          \
    COLUMN(bool, Aia_overridden)                                      \
    COLUMN(double, Pooled_additions_at_100_percent)                   \
    COLUMN(char, Other_charges_Flag)                                  \
    COLUMN(double, Less_utilised_against_other_multiple_trade_income) \
    COLUMN(double, Losses_arising_in_the_CTAP)                        \
    COLUMN(double, Less_unavaiable_to_carry_forward)                  \
    COLUMN(double, Trading_profit_loss)                               \
    COLUMN(double, Less_utilised_against_trading_profits)

// The common list is the figures followed by these three columns. The macro is handed on, so for a
// macro `X` the result runs from `X(std::string, Ct200_ref1)` to `X(double,
// Less_utilised_against_trading_profits)`, then `X(double, Sp_wdvc)` and the two charges. Entries
// have no separators, so `X` must supply any that are needed. A `//` comment inside such a list
// would swallow the entries after it, because lines ending in a backslash are joined before
// comments are removed.
#define BUSINESS_TAX_AP_COLUMNS(COLUMN) \
    BUSINESS_TAX_AP_FIGURES(COLUMN)     \
    COLUMN(double, Sp_wdvc)             \
    COLUMN(double, Bf_charges)          \
    COLUMN(double, Cf_charges)

// What all five records share; the file view is registered with this class's `kFamily`. The pools
// are not declared alike: `Gp_balca` and `Mp_balca` are `char` but `Sp_balca` is `double`, so code
// that treats the pools uniformly cannot assume one type. Columns that read like flags differ too:
// `First_yr` is a `char`, `Aia_overridden` a `bool` and `Override_gp_wdvbf` a `long`. Testing a
// `char` directly is true for any non-zero code, the characters '0' and 'N' included.
class DOVU_API CBusinessTaxAPBaseDAO : public CDOVUBaseDAO {
    // `Record_type` appears twice on purpose: as a part of the key and as the column that tells
    // the classes of the family apart. Both places must spell it alike.
    DOVU_KEY(CBusinessTaxAPBaseDAO, BUSINESS_TAX_AP_KEY)
    DOVU_TYPE_COLUMN(Record_type)
    DOVU_COLUMNS(CDOVUBaseDAO, BUSINESS_TAX_AP_COLUMNS)
};

// Type 1 does not have these columns, so code that holds a `CBusinessTaxAPBaseDAO` reference needs
// the derived class to reach them. `Loss_cf` is in the common list and exists for type 1 as well,
// but its companion `Loss_cfOverridden` does not. Moving an entry to the common list would give it
// to type 1 too. The three names recur as strings in the file view, as fields 265, 266 and 267.
#define BUSINESS_TAX_CTAP_COLUMNS(COLUMN)          \
    COLUMN(bool, Loss_cfOverridden)                \
    COLUMN(double, Less_bfwd_surrendered_to_group) \
    COLUMN(double, Less_bfwd_utilised_against_other_multiple_trade_income)

/// The record of a CTAP has further columns, which belong to its trading losses.
class DOVU_API CBusinessTaxCTAPBaseDAO : public CBusinessTaxAPBaseDAO {
    // The key and the type column are inherited and not declared again. The first argument names
    // the direct base, here the class with the common columns, just as that class names
    // `CDOVUBaseDAO`.
    DOVU_COLUMNS(CBusinessTaxAPBaseDAO, BUSINESS_TAX_CTAP_COLUMNS)
};

// Derives from the common base directly, which is what keeps the CTAP columns out of it. The
// number is a part of the key, so records saved under one number would no longer match if it were
// changed.
DOVU_RECORD(CBusinessTaxAP_bus_taxDAO, CBusinessTaxAPBaseDAO, 1, DOVU_NO_COLUMNS);
// The four CTAP records take 2, 3, 17 and 18, so the type cannot be computed from the CTAP's
// number. Adding one gives 2 and 3 for the first two, but 4 and 5 for the others, where 17 and 18
// are needed.
DOVU_RECORD(CBusinessTaxAP_bus_tax_ctap1DAO, CBusinessTaxCTAPBaseDAO, 2, DOVU_NO_COLUMNS);
// Has the same columns as the first CTAP's record. For one period and trade the two keys differ in
// the type alone, as (7, 2, 1) and (7, 3, 1) do.
DOVU_RECORD(CBusinessTaxAP_bus_tax_ctap2DAO, CBusinessTaxCTAPBaseDAO, 3, DOVU_NO_COLUMNS);
// The numbers jump from 3 to 17 here. A test for types 2 to 3 misses this record and the next,
// while one for 2 to 18 also lets in 4 to 16, which none of these classes has.
DOVU_RECORD(CBusinessTaxAP_bus_tax_ctap3DAO, CBusinessTaxCTAPBaseDAO, 17, DOVU_NO_COLUMNS);
// A further CTAP type would need a class and an unused number here and a definition in
// BusinessTaxAPRecords.cpp. The file view is registered for the family, not for each type.
DOVU_RECORD(CBusinessTaxAP_bus_tax_ctap4DAO, CBusinessTaxCTAPBaseDAO, 18, DOVU_NO_COLUMNS);

/// The record file that is a second way into these records.
inline constexpr const char* kBusinessTaxAPFile = "qarn1204.nql";

}  // namespace Dovu::DataAccess::TaxationData
