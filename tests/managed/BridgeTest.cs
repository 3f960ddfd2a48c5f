using System;
using System.Runtime.InteropServices;
using Dovu.BusinessRules.Taxation;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;
using Dates = Dovu.BusinessRules.Taxation.ManagedWrapper.CBusinessTaxLegislationDates;
using Values = Dovu.BusinessRules.Taxation.ManagedWrapper.CBusinessTaxLegislationValues;

namespace Dovu.Tests
{
    public class BridgeTest : Fixture
    {
        private const int LimitedCompany = 1, Partnership = 2;

        [Test]
        public void APeriodGivesItsCTAPs()
        {
            CCorpTaxAccountPeriodCollection ctaps = Bridge.GetCorpTaxAccountPeriodCollection(Company, Period);
            Assert.IsFalse(ctaps.GetCTAP(CTAP.CTAP_FIRST).IsNonTrading);
            Assert.IsNull(ctaps.GetCTAP(CTAP.CTAP_THIRD));

            CCorpTaxAccountPeriod second = ctaps.GetCTAPBy1350RecordType(7);
            Assert.AreEqual("2. 1/1/2023 - 30/6/2023", second.PeriodDetail);
            Assert.AreEqual(181, second.DaysInPeriod);
            Assert.IsTrue(second.IsNonTrading);
            Assert.IsTrue(second.GetCTAPsSame(Date(1, 1, 2023), Date(30, 6, 2023)));
            Assert.IsFalse(second.GetCTAPsSame(Date(1, 1, 2023), Date(29, 6, 2023)));
            Assert.IsTrue(second.GetCTAPsOverlap(Date(1, 1, 2022), Date(1, 1, 2023)));
            Assert.IsFalse(second.GetCTAPsOverlap(Date(1, 1, 2022), Date(31, 12, 2022)));
        }

        [TestCase(CTAP.CTAP_THIRD, CTAPNo.CTAP_THIRD, 13)]
        [TestCase(CTAP.CTAP_TRADE_NA, CTAPNo.CTAP_TRADE_NA, -1)]
        [TestCase(CTAP.CTAP_END, CTAPNo.CTAP_END, -1)]
        [TestCase((CTAP)5, CTAPNo.CTAP_UNDEFINED, -1)]
        public void CTAPNumbersConvert(CTAP ctap, CTAPNo native, int stored)
        {
            Assert.AreEqual(native, CCorpTaxAccountPeriod.ConvertToCTAPNo(ctap));
            Assert.AreEqual(stored, CCorpTaxAccountPeriod.ConvertCTAPNoToCTAPValue(ctap));
        }

        [Test]
        public void TheKeysReachTheTablesOfTheLaw()
        {
            Assert.AreEqual(DateTime.MinValue, Dates.GetDate(DateId.DATENOTSET));
            Assert.AreEqual(Date(1, 4, 2027), Dates.GetDate(DateId.LEGACY_ENHANCED_EXPENDITURE_END_DATE));
            Assert.AreEqual(1500000, Values.GetValue(MoneyId.QUARTERLYPAYMENTSPROFITSTHRESHOLD));
            Assert.AreEqual(0.25, Values.GetPercentage(PercentageId.RAND_CTRATE_2023));
            Assert.AreEqual(50, Values.GetNumber(NumberId.CO2UPPERLIMIT_2021));
            Assert.AreEqual(0, Values.GetValue((MoneyId)999));
        }

        [Test]
        public void TheDayOfAChangeBelongsToTheNewLaw()
        {
            const DateId Change = DateId.RDECRATECHANGE_2023;
            DateTime day = Date(1, 4, 2023), before = day.AddDays(-1), after = day.AddDays(1);
            Assert.IsFalse(Dates.IsDateOnOrAfter(Change, before));
            Assert.IsTrue(Dates.IsDateOnOrAfter(Change, day));
            Assert.IsFalse(Dates.IsDateAfter(Change, day));
            Assert.IsTrue(Dates.IsDateAfter(Change, after));
            Assert.IsTrue(Dates.IsPeriodStraddlingDate(Change, before, day));
            Assert.IsFalse(Dates.IsPeriodStraddlingDate(Change, day, after));
        }

        [Test]
        public void TheAIALimitIsSplitAtTheIncreaseOf2019()
        {
            int start = Day(1, 7, 2018), end = Day(30, 6, 2019);
            Assert.AreEqual(596714, Bridge.GetAIALimit(LimitedCompany, start, end));
            Assert.AreEqual(200000, Bridge.GetAIALimitFY1(LimitedCompany, start, end, 500000));
            Assert.AreEqual(500000, Bridge.GetAIALimitFY2(LimitedCompany, start, end, 500000));
            Assert.AreEqual(596714, Bridge.GetAIALimitFY3(LimitedCompany, start, end, 500000));
            Assert.AreEqual("184/365 x £200000 = £100822 \n" +
                            "90/365 x £1000000 = £246576 \n" +
                            "91/365 x £1000000 = £249316 \n" +
                            "CTAP AIA Limit: £596714",
                            Bridge.GetAIANarrative(LimitedCompany, start, end));
        }

        [Test]
        public void RatesAreApportionedByDays()
        {
            // The special rate fell from 8% to 6% after 90 days of 2019 for a company, and 95 for a firm.
            DateTime start = Date(1, 1, 2019), end = Date(31, 12, 2019);
            Assert.AreEqual(0.18, Bridge.GetGeneralWDARate(start, end, LimitedCompany));
            Assert.AreEqual(0.065, Bridge.GetSpecialWDARate(start, end, LimitedCompany));
            Assert.AreEqual(0.0653, Bridge.GetSpecialWDARate(start, end, Partnership));

            start = Date(1, 1, 2023);
            end = Date(31, 12, 2023);
            Assert.AreEqual(0.03, Bridge.GetStructuresAndBuildingsWDARate(start, end, LimitedCompany, false), 1e-12);
            Assert.AreEqual(0.1, Bridge.GetStructuresAndBuildingsWDARate(start, end, LimitedCompany, true), 1e-12);
            Assert.AreEqual((90 * 0.19 + 275 * 0.25) / 365, Bridge.GetRDACorporationTaxRate(start, end), 1e-12);
            Assert.AreEqual(0.2352, Bridge.GetRDApportionedRate(start, end));
        }

        // The assembly takes dates, which end with the calendar; a host of the C entry points can give any day.
        [TestCase(2958465)]
        [TestCase(int.MaxValue)]
        public void ARateForDaysPastTheCalendarIsAFault(int start)
        {
            foreach (int companyType in new[] { LimitedCompany, Partnership })
            {
                foreach (string rate in new[] { "dovu_GetGeneralWDARate", "dovu_GetSpecialWDARate" })
                {
                    Assert.AreEqual(0.0, CallNative(rate, start, start, companyType));
                    StringAssert.Contains($"day {start}, which is no date of the calendar",
                                          Marshal.PtrToStringAnsi((IntPtr)CallNative("dovu_GetFault")));
                }
            }
        }

        private static object CallNative(string entryPoint, params object[] arguments) =>
            typeof(CAsset).Assembly.GetType("Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods")
                .GetMethod(entryPoint).Invoke(null, arguments);

        [Test]
        public void TheTurnoverNarrativeHoldsOneWorking()
        {
            Func<string> narrative =
                () => Bridge.GetSA800CalculationNarrative(Day(1, 1, 2023), Day(14, 3, 2023), 2023, 18000, 250);
            StringAssert.Contains("Factor: 0.2\nTurnover: 18000\nOther Income: 250\n", narrative());
            StringAssert.Contains("91250 is not less than 85000", narrative());
            Assert.AreEqual(narrative(), narrative());
        }

        [Test]
        public void TheGroupWordingFollowsThePeriod()
        {
            Assert.AreEqual("51% group companies", Bridge.GetGroupText(Date(1, 4, 2022), Date(31, 3, 2023)));
            Assert.AreEqual("Associated companies", Bridge.GetGroupText(Date(1, 4, 2023), Date(31, 3, 2024)));
        }

        [Test]
        public void AClientGivesItsDetails()
        {
            Assert.AreEqual("Café Harbour Ltd", Bridge.GetBusinessName(Company));
            Assert.AreEqual("1234567890", Bridge.GetBusinessTaxReference(Company));
            Assert.AreEqual("623", Bridge.GetBusinessTaxDistrict(Company));
            Assert.AreEqual("HARB", Bridge.GetChartName(Company.InternalId, "OTHER"));
            Assert.IsFalse(Bridge.IsBusinessSoleTrade(Company, Start, End));

            Assert.IsTrue(Bridge.IsBusinessSoleTrade(SoleTrade, Start, End));
            Assert.AreEqual("", Bridge.GetBusinessTaxReference(SoleTrade));
            Assert.IsNull(Bridge.GetChartName(SoleTrade.InternalId));
            Assert.IsNull(Bridge.GetBusinessName(Shareholder));
        }

        [Test]
        public void ANullClientGivesNullOrFalse()
        {
            Assert.IsNull(Bridge.GetCorpLoansCollection(null, Period));
            Assert.IsNull(Bridge.GetCorpLoansCollectionClone(null, Period));
            Assert.IsNull(Bridge.GetCorpTaxAccountPeriodCollection(null, Period));
            Assert.IsNull(Bridge.GetBusinessName(null));
            Assert.IsNull(Bridge.GetBusinessTaxReference(null));
            Assert.IsNull(Bridge.GetBusinessTaxDistrict(null));
            Assert.IsFalse(Bridge.PersistCorpLoansCollection(null));
            Assert.IsFalse(Bridge.clearCorpLoansCollection(null));
            Assert.IsFalse(Bridge.IsBusinessSoleTrade(null, Start, End));
        }
    }
}
