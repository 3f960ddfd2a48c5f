#pragma once

#include <taxation/corptax/LossesPage.h>
#include <taxation/corptax/TradingLossesCTAPRecord.h>
#include <taxation/platform/records/BusinessTaxAPRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define TRADING_LOSSES_RETURN_FIELDS(FIELD)                                                                    \
    FIELD(double, LessUtilizedAgainstTradingIncomePre2017, CT600_TradingLosses_UtilisedTradeIncomePre2017)     \
    FIELD(double, LessUtilizedAgainstTradingIncomePost2017, CT600_TradingLosses_UtilisedTradeIncomePost2017)   \
    FIELD(bool, LessUtilizedAgainstTradingIncomeOverridden, CT600_TradingLosses_UtilisedTradeIncomeOverridden) \
    FIELD(double, LessUtilizedAgainstInvestIncome, CT600_TradingLosses_D1Loss)                                 \
    FIELD(double, LessUtilizedAgainstInvestIncomePre2017, CT600_TradingLosses_D1LossPre2017)                   \
    FIELD(double, LessUtilizedAgainstInvestIncomePost2017, CT600_TradingLosses_D1LossPost2017)                 \
    FIELD(double, LessUtilizedAgainstNonTradeIncome, CT600_TradingLosses_UtilisedPost2017)                     \
    FIELD(double, SurrenderedToGroup, CT600_TradingLosses_GroupRelief)

// These have no column of their own type. Hosts depend on the spelling "Aginst".
#define TRADING_LOSSES_OTHER_FIELDS(FIELD)         \
    FIELD(bool, NoS393AClaim)                      \
    FIELD(double, LessUtilizedAginstTradingIncome) \
    FIELD(double, SubTotal)

/// The trading losses of one trade and CTAP, in pounds: brought forward, arising, used and carried forward.
/// They are kept partly in the CTAP's business-tax period record (`CPeriodData`) and partly in the return.
///
/// A read works out the loss set against trading income, as the lesser of the loss brought forward and the
/// profit; from 1 April 2017, the losses that all the trades of the broker's `GetMultipleTradesCollection` set
/// off together, as their period records hold them, may not pass the company's deductions allowance and half of
/// the profits of all its trades above it. Where that cap binds, the trades share it in proportion to what each
/// could set off. A CTAP that straddles that day counts as two, its profits apportioned by days. Neither that
/// figure nor `SubTotal` is stored, and a figure that the host sets stands.
class DOVU_API CCorpTradingLosses final : public CLossesPage {
public:
    /// Reads the page, which the caller then owns.
    static CCorpTradingLosses* Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long multipleTradeID);

    /// The setter moves the page to another trade's records; `GetSequenceNumber` keeps the first.
    long GetMultipleTradeID() const { return m_multipleTradeID; }
    void SetMultipleTradeID(long multipleTradeID) { m_multipleTradeID = multipleTradeID; }

    /// Works out the amount to carry forward and its parts before and from 1 April 2017, and ends any override
    /// of it. It allows for the losses that the trade's stored reconciliation surrendered for tax credits; if
    /// that cannot be read, the fault is reported and nothing changes.
    void CalculateAmountToCarryForward(const qdt_DATE_VALUE& ctapStart, const qdt_DATE_VALUE& ctapEnd);

    void Clear() override;
    /// False when either record is missing; the values of the other are read all the same.
    bool Populate() override;
    /// Also false when the period record does not exist and would hold nothing. The rest is stored then.
    bool Persist() override;

private:
    CCorpTradingLosses(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long multipleTradeID)
        : CLossesPage(client, periodRecNo, ctap, multipleTradeID), m_multipleTradeID(multipleTradeID) {}

    bool PopulatePeriodRecord();
    bool PopulateReturn();
    bool PersistReturn() const;
    bool PersistPeriodRecord() const;
    bool PersistScheduleDIII() const;
    static char NoS393ABOToDAO(bool noClaim) { return noClaim ? 1 : 0; }

    long m_multipleTradeID;
    DOVU_FIELDS(PeriodFields, TRADING_LOSSES_PERIOD_FIELDS)
    DOVU_FIELDS(ReturnFields, TRADING_LOSSES_RETURN_FIELDS)
    DOVU_FIELDS(OtherFields, TRADING_LOSSES_OTHER_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
