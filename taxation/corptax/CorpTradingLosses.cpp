#include <taxation/client/MultipleTrades.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpLossesCalculation.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/CorpTradingLosses.h>
#include <taxation/corptax/Reconciliation.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/records/LossesRecords.h>

#include <algorithm>
#include <memory>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Values = CBusinessTaxLegislationValues;

constexpr double kShareOfProfitsAboveTheAllowance = 0.5;

/// The most of the losses brought forward that may be set against a CTAP's trading profits. From 1 April 2017
/// that is the trade's share of the company's deductions allowance, cut by days in a short CTAP, and half of
/// the profits above it. A CTAP that straddles 1 April 2017 counts as two, with its profits apportioned by days:
/// the part before is not restricted, and the part from 1 April has the allowance of its own days. A CTAP that
/// the period does not have limits nothing.
double MostThatMayBeSetAgainst(double profits, double shareOfAllowance,
                               const counted_ptr<CCorpTaxAccountPeriod>& ctap) {
    if (!ctap) return profits;
    const qdt_DATE_VALUE start(ctap->GetStartDate()), end(ctap->GetEndDate());
    const auto law = Broker::GetBusinessTaxLegislation();
    double before = 0, from = 0;
    law->GetLossesLegislationCTAPFractions(law->GetLossesLegislationType(start, end), start, end, before, from);

    const double profitsFrom = profits * from;
    const double allowance = Values::GetValue(LOSSESMAXDEDUCTIONALLOWANCE) * shareOfAllowance *
                             (ctap->GetDaysInPeriod() * from) / static_cast<double>(ctap->GatDaysInYear());
    const double capped = profitsFrom <= allowance
                              ? profitsFrom
                              : allowance + (profitsFrom - allowance) * kShareOfProfitsAboveTheAllowance;
    return profits * before + capped;
}

/// The CTAP's business-tax period record; null for a CTAP that no period has.
std::unique_ptr<CBusinessTaxCTAPBaseDAO> PeriodRecordOf(CTAPNo ctap, long periodRecNo, long multipleTradeID) {
    std::unique_ptr<CBusinessTaxCTAPBaseDAO> record;
    switch (ctap) {
        case CTAP_FIRST:
            record = std::make_unique<CBusinessTaxAP_bus_tax_ctap1DAO>();
            break;
        case CTAP_SECOND:
            record = std::make_unique<CBusinessTaxAP_bus_tax_ctap2DAO>();
            break;
        case CTAP_THIRD:
            record = std::make_unique<CBusinessTaxAP_bus_tax_ctap3DAO>();
            break;
        case CTAP_FOURTH:
            record = std::make_unique<CBusinessTaxAP_bus_tax_ctap4DAO>();
            break;
        default:
            return record;
    }
    record->SetPeriod_recno(periodRecNo);
    record->SetMultiple_trade_id(multipleTradeID);
    return record;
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
    const auto record = PeriodRecordOf(GetCTAPNo(), GetPeriodRecNo(), m_multipleTradeID);
    if (!record || !record->Read()) return false;
    LoadPeriodFields(*record);
    const auto ctap = Broker::GetCorpTaxAccountPeriodCollection(GetClient(), GetPeriodRecNo())->GetCTAP(GetCTAPNo());
    m_LessUtilizedAginstTradingIncome = NotBelowZero(
        std::min(m_BroughtForward, MostThatMayBeSetAgainst(m_TradingProfitLoss, ShareOfDeductionsAllowance(), ctap)));
    return true;
}

// A company has one deductions allowance, and the cap holds for the losses set against the trading profits of all
// its trades together. Shared in proportion to the profits, each trade's part of the cap is then its share of it,
// and together they never pass it. A trade that made a loss has no profits to share in.
double CCorpTradingLosses::ShareOfDeductionsAllowance() const {
    const double profits = NotBelowZero(m_TradingProfitLoss);
    if (m_multipleTradeID == 0 || !IsPositive(profits)) return 1;

    double ofAllTrades = profits;
    for (const auto& trade : *Broker::GetMultipleTradesCollection(GetClient())) {
        if (trade->GetMultipleTradeId() == m_multipleTradeID) continue;
        const auto record = PeriodRecordOf(GetCTAPNo(), GetPeriodRecNo(), trade->GetMultipleTradeId());
        if (record->Read()) ofAllTrades += NotBelowZero(record->GetTrading_profit_loss());
    }
    return profits / ofAllTrades;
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
