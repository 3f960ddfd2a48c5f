#pragma once

#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/RecordFile.h>

#include <array>
#include <cstdint>
#include <optional>

namespace Dovu::BusinessRules::Taxation {

// The trading losses that are kept in the business-tax period record, and their columns there.
#define TRADING_LOSSES_PERIOD_FIELDS(FIELD)                                                                        \
    FIELD(double, BroughtForward, Loss_bf)                                                                         \
    FIELD(double, BroughtForwardPre2017, Loss_bfPre2017)                                                           \
    FIELD(double, BroughtForwardPost2017, Loss_bfPost2017)                                                         \
    FIELD(double, BroughtBack, Loss_bb)                                                                            \
    FIELD(double, LossCarriedBack, Loss_cb)                                                                        \
    FIELD(double, AmountToCarryForward, Loss_cf)                                                                   \
    FIELD(double, AmountToCarryForwardPre2017, Loss_cfPre2017)                                                     \
    FIELD(double, AmountToCarryForwardPost2017, Loss_cfPost2017)                                                   \
    FIELD(bool, AmountToCarryForwardOverridden, Loss_cfOverridden)                                                 \
    FIELD(double, LessUtilisedAgainstOtherMultipleTradesIncome, Less_utilised_against_other_multiple_trade_income) \
    FIELD(double, LossesArisingInTheCTAP, Losses_arising_in_the_CTAP)                                              \
    FIELD(double, LessUnavailableToCarryForward, Less_unavaiable_to_carry_forward)                                 \
    FIELD(double, TradingProfitLoss, Trading_profit_loss)                                                          \
    FIELD(double, LessUtilizedAgainstTotalProfits, Less_utilised_against_trading_profits)                          \
    FIELD(double, LessBfwdSurrenderedToGroup, Less_bfwd_surrendered_to_group)                                      \
    FIELD(double, LessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome,                                      \
          Less_bfwd_utilised_against_other_multiple_trade_income)

#define DOVU_DETAIL_LOSS_VALUE(Type, Name, Column) Type Name{};

/// The trading losses of one trade and CTAP in the record file of business-tax period data, which stays
/// open while this object lives. Set the values, then `Write`.
class DOVU_API CTradingLossesCTAPRecord {
public:
    CTradingLossesCTAPRecord(CTAPNo ctap, long periodRecNo, long multipleTradeID);

    /// Stores the values that changed since the page was read and leaves the record's other columns alone. A
    /// record that then holds nothing, as it is stored, is deleted. False when a write fails, and when there is neither
    /// a record nor anything to store.
    bool Write();
    /// False, with the values unchanged, when there is no record.
    bool Read();
    /// Afterwards `Write` and `Read` are false.
    void Close() { m_file.reset(); }

    TRADING_LOSSES_PERIOD_FIELDS(DOVU_DETAIL_LOSS_VALUE)

private:
    using FieldTable = std::array<FieldEntry, 17>;

    FieldTable GetFieldTable();
    /// Readies the field table for a write. Only the flag needs it: the amounts are their own buffers.
    void StoreFieldValues() { m_overriddenField = AmountToCarryForwardOverridden ? 1 : 0; }
    bool Find();

    CTAPNo m_ctap;
    long m_periodRecNo;
    long m_multipleTradeID;
    std::int32_t m_overriddenField = 0;
    std::optional<RecordFile> m_file;
};

}  // namespace Dovu::BusinessRules::Taxation
