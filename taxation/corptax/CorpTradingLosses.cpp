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
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Values = CBusinessTaxLegislationValues;

constexpr double kShareOfProfitsAboveTheAllowance = 0.5;

/// A trade's losses brought forward and its trading profits of the CTAP, a loss below 0.
struct TradeFigures {
    double broughtForward = 0;
    double profits = 0;
};

/// How the cap of 1 April 2017 falls on a CTAP: the shares of its days before and from that day, and the
/// deductions allowance of the days from it. A CTAP that the period does not have is not restricted.
struct CapOfTheCTAP {
    double before = 1;
    double from = 0;
    double allowance = 0;
};

CapOfTheCTAP CapOf(const counted_ptr<CCorpTaxAccountPeriod>& ctap) {
    if (!ctap) return {};
    const qdt_DATE_VALUE start(ctap->GetStartDate()), end(ctap->GetEndDate());
    const auto law = Broker::GetBusinessTaxLegislation();
    CapOfTheCTAP cap;
    law->GetLossesLegislationCTAPFractions(law->GetLossesLegislationType(start, end), start, end, cap.before, cap.from);
    cap.allowance = Values::GetValue(LOSSESMAXDEDUCTIONALLOWANCE) * (ctap->GetDaysInPeriod() * cap.from) /
                    static_cast<double>(ctap->GatDaysInYear());
    return cap;
}

/// What a trade could set off if nothing restricted it, since its losses go only against its own profits
/// (CTA 2010 s45(4)(b), s45B): first against the profits of the days before 1 April 2017, apportioned by days,
/// which no cap restricts, and then against the rest.
struct Claim {
    double before = 0;
    double from = 0;
};

Claim ClaimOf(const TradeFigures& trade, const CapOfTheCTAP& cap) {
    const double losses = NotBelowZero(trade.broughtForward), profits = NotBelowZero(trade.profits);
    const double before = std::min(losses, profits * cap.before);
    return {before, std::min(losses - before, profits * cap.from)};
}

/// The company's relevant maximum: its deductions allowance and half of its relevant trading profits, the profits
/// of all its trades above the allowance (s269ZB(2), s269ZF).
double RelevantMaximum(double profitsOfAllTrades, double allowance) {
    if (profitsOfAllTrades <= allowance) return profitsOfAllTrades;
    return allowance + (profitsOfAllTrades - allowance) * kShareOfProfitsAboveTheAllowance;
}

/// The losses brought forward that `trade` sets off against its trading profits, when `others` are the company's
/// other trades. The sum of the deductions of all its trades may not pass the company's relevant maximum; where
/// it would, the trades with losses share the maximum in proportion to what each could set off.
double SetOff(const TradeFigures& trade, const std::vector<TradeFigures>& others, const CapOfTheCTAP& cap) {
    const Claim own = ClaimOf(trade, cap);
    double claimed = own.from, profits = NotBelowZero(trade.profits) * cap.from;
    for (const TradeFigures& other : others) {
        claimed += ClaimOf(other, cap).from;
        profits += NotBelowZero(other.profits) * cap.from;
    }
    const double maximum = RelevantMaximum(profits, cap.allowance);
    return own.before + (claimed <= maximum ? own.from : maximum * (own.from / claimed));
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

/// The figures of the company's trades other than `multipleTradeID`, none for the company's only trade (0): a
/// company has one cap, which holds for the losses set against the trading profits of all its trades together.
std::vector<TradeFigures> OtherTradesOf(const KOMA_INT_REF& client, CTAPNo ctap, long periodRecNo,
                                        long multipleTradeID) {
    std::vector<TradeFigures> others;
    if (multipleTradeID == 0) return others;
    for (const auto& trade : *Broker::GetMultipleTradesCollection(client)) {
        if (trade->GetMultipleTradeId() == multipleTradeID) continue;
        const auto record = PeriodRecordOf(ctap, periodRecNo, trade->GetMultipleTradeId());
        if (record->Read()) others.push_back({record->GetLoss_bf(), record->GetTrading_profit_loss()});
    }
    return others;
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
    m_LessUtilizedAginstTradingIncome =
        SetOff({m_BroughtForward, m_TradingProfitLoss},
               OtherTradesOf(GetClient(), GetCTAPNo(), GetPeriodRecNo(), m_multipleTradeID), CapOf(ctap));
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
