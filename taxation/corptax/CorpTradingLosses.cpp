#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpLossesCalculation.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/CorpTradingLosses.h>
#include <taxation/corptax/Reconciliation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/records/LossesRecords.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;

constexpr double kShareOfProfitsAboveTheAllowance = 0.5;

/// The most of the losses brought forward that may be set against a CTAP's trading profits. In a CTAP that
/// begins on or after 1 April 2017 that is the company's deductions allowance, cut by days in a short CTAP,
/// and half of the profits above it. A CTAP that the period does not have limits nothing.
double MostThatMayBeSetAgainst(double profits, const counted_ptr<CCorpTaxAccountPeriod>& ctap) {
    if (!ctap || qdt_DATE_VALUE(ctap->GetStartDate()) < Dates::GetDate(LOSSESREFORMS_2017_STARTDATE)) return profits;
    const double allowance = Values::GetValue(LOSSESMAXDEDUCTIONALLOWANCE) * ctap->GetDaysInPeriod() /
                             static_cast<double>(ctap->GatDaysInYear());
    return profits <= allowance ? profits : allowance + (profits - allowance) * kShareOfProfitsAboveTheAllowance;
}

}  // namespace

CCorpTradingLosses* CCorpTradingLosses::Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                               long multipleTradeID) {
    return Populated(new CCorpTradingLosses(client, periodRecNo, ctap, multipleTradeID));
}

void CCorpTradingLosses::CalculateAmountToCarryForward(const qdt_DATE_VALUE& ctapStart, const qdt_DATE_VALUE& ctapEnd) {
    double forTaxCredits = 0;
    const bool known = GuardedRead([&] {
        const auto reconciliation =
            CReconciliation::Create(GetClient(), GetPeriodRecNo(), GetCTAPNo(), ctapStart.day_number(),
                                    ctapEnd.day_number(), m_multipleTradeID);
        reconciliation->EnsurePopulated();
        forTaxCredits = reconciliation->GetTotalTaxCreditAdjustment();
        return true;
    });
    if (!known) return;

    const double broughtForwardLeft = m_BroughtForward - m_LessUtilizedAginstTradingIncome -
                                      m_LessUtilizedAgainstInvestIncome - m_LessUtilizedAgainstNonTradeIncome -
                                      m_LessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome -
                                      m_LessBfwdSurrenderedToGroup;
    const double arisingLeft = m_LossesArisingInTheCTAP + m_BroughtBack - m_LessUtilizedAgainstTotalProfits -
                               m_LossCarriedBack - m_SurrenderedToGroup;
    const double pre2017 =
        Broker::GetCorpLossesCalculation(ctapStart, ctapEnd)
            ->CalcTradingLossesCFwdPre(m_BroughtForwardPre2017, m_LessUtilizedAgainstInvestIncomePre2017,
                                       m_LessUtilizedAgainstTradingIncomePre2017, m_LossesArisingInTheCTAP,
                                       m_LessUtilizedAgainstTotalProfits, m_LossCarriedBack, m_SurrenderedToGroup,
                                       forTaxCredits, m_LessUnavailableToCarryForward);

    m_AmountToCarryForwardOverridden = false;
    m_AmountToCarryForward =
        NotBelowZero(broughtForwardLeft + arisingLeft - forTaxCredits - m_LessUnavailableToCarryForward);
    // The pre-2017 part is a part of the total, and the rest arose from 1 April 2017.
    m_AmountToCarryForwardPre2017 = std::clamp(pre2017, 0.0, m_AmountToCarryForward);
    m_AmountToCarryForwardPost2017 = m_AmountToCarryForward - m_AmountToCarryForwardPre2017;
}

void CCorpTradingLosses::Clear() {
    ClearPeriodFields();
    ClearReturnFields();
    ClearOtherFields();
}

bool CCorpTradingLosses::Populate() {
    Clear();
    return AllSucceeded({PopulatePeriodRecord(), PopulateReturn()});
}

bool CCorpTradingLosses::Persist() {
    return Save([this] { return AllSucceeded({PersistReturn(), PersistPeriodRecord(), PersistScheduleDIII()}); });
}

bool CCorpTradingLosses::PopulatePeriodRecord() {
    switch (GetCTAPNo()) {
        case CTAP_FIRST:
            return ReadFrom(CBusinessTaxAP_bus_tax_ctap1DAO());
        case CTAP_SECOND:
            return ReadFrom(CBusinessTaxAP_bus_tax_ctap2DAO());
        case CTAP_THIRD:
            return ReadFrom(CBusinessTaxAP_bus_tax_ctap3DAO());
        case CTAP_FOURTH:
            return ReadFrom(CBusinessTaxAP_bus_tax_ctap4DAO());
        default:
            return false;
    }
}

bool CCorpTradingLosses::ReadFrom(CBusinessTaxCTAPBaseDAO&& record) {
    record.SetPeriod_recno(GetPeriodRecNo());
    record.SetMultiple_trade_id(m_multipleTradeID);
    if (!record.Read()) return false;
    LoadPeriodFields(record);
    const auto ctap = Broker::GetCorpTaxAccountPeriodCollection(GetClient(), GetPeriodRecNo())->GetCTAP(GetCTAPNo());
    m_LessUtilizedAginstTradingIncome =
        NotBelowZero(std::min(m_BroughtForward, MostThatMayBeSetAgainst(m_TradingProfitLoss, ctap)));
    return true;
}

// Both records hold the loss used against total profits, and the return's figure wins.
bool CCorpTradingLosses::PopulateReturn() {
    const auto load = [this](const auto& record) {
        LoadReturnFields(record);
        m_LessUtilizedAgainstTotalProfits = record.GetCT600_TradingLosses_OverrideUtilised();
        m_NoS393AClaim = record.GetCT600_TradingLosses_NoS393A() != 0;
    };
    return ReadRecord<CCorporations_CT600_TradingLossesDAO>(load, m_multipleTradeID);
}

bool CCorpTradingLosses::PersistReturn() const {
    const auto store = [this](auto& record) {
        StoreReturnFields(record);
        record.SetCT600_TradingLosses_OverrideUtilised(m_LessUtilizedAgainstTotalProfits);
        record.SetCT600_TradingLosses_NoS393A(NoS393ABOToDAO(m_NoS393AClaim));
    };
    return AmendRecord<CCorporations_CT600_TradingLossesDAO>(store, m_multipleTradeID);
}

bool CCorpTradingLosses::PersistPeriodRecord() const {
    CTradingLossesCTAPRecord record(GetCTAPNo(), GetPeriodRecNo(), m_multipleTradeID);
#define HAND_OVER(Type, Name, Column) record.Name = m_##Name;
    TRADING_LOSSES_PERIOD_FIELDS(HAND_OVER)
#undef HAND_OVER
    return record.Write();
}

bool CCorpTradingLosses::PersistScheduleDIII() const {
    return AmendRecord<CCorporations_SchdDIIIDAO>(
        [this](auto& record) { record.SetSchdDIII_D1BroughtForward(m_LessUtilizedAgainstInvestIncome); });
}

}  // namespace Dovu::BusinessRules::Taxation
