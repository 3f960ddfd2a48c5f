using System;
using System.IO;
using System.Runtime.InteropServices;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;

namespace Dovu.Tests
{
    public class FaultsTest : Fixture
    {
        private const string Database = "taxation.db";

        /// <summary>Runs the check in a process whose store is unreadable until it calls MendTheStore.</summary>
        private static void WithADamagedStore(Action check)
        {
            string damaged = Directory.CreateDirectory(Path.Combine(DataDirectory, check.Method.Name)).FullName;
            File.WriteAllText(Path.Combine(damaged, Database), new string('x', 4096));
            Environment.SetEnvironmentVariable(DataDirectoryVariable, damaged);
            InAnotherProcess(check);
        }

        private static void MendTheStore()
        {
            string damaged = Environment.GetEnvironmentVariable(DataDirectoryVariable);
            foreach (string file in Directory.GetFiles(Path.GetDirectoryName(damaged), Database + "*"))
            {
                File.Copy(file, Path.Combine(damaged, Path.GetFileName(file)), overwrite: true);
            }
        }

        [Test]
        public void ANativeExceptionArrivesWithItsText() => WithADamagedStore(AskForTheChart);

        private static void AskForTheChart()
        {
            var fault = Assert.Throws<ExternalException>(() => Bridge.GetChartName(Company.InternalId));
            StringAssert.Contains("not a database", fault.Message);
            Assert.AreEqual(1000000, Bridge.GetAIALimit(1, Day(1, 1, 2021), Day(31, 12, 2021)), "the next call");
        }

        // It looks empty, so an asset that is added to it takes the number of a stored one.
        [Test]
        public void ARegisterThatCouldNotBeReadIsNotSaved() => WithADamagedStore(PersistAnUnreadRegister);

        private static void PersistAnUnreadRegister()
        {
            CAssetCollection unread = Bridge.GetAssetCollection(Company, Start, End);
            MendTheStore();
            Assert.IsFalse(unread.Persist());
            Assert.IsTrue(Bridge.GetAssetCollection(Company, Start, End).Persist());
        }

        [Test]
        public void LoansThatCouldNotBeReadAreNeitherSavedNorKept() => WithADamagedStore(PersistUnreadLoans);

        private static void PersistUnreadLoans()
        {
            CCorpLoansCollection unread = Bridge.GetCorpLoansCollection(Company, Period);
            CCorpLoansCollection clone = Bridge.GetCorpLoansCollectionClone(Company, Period);
            MendTheStore();
            Assert.IsFalse(Bridge.PersistCorpLoansCollection(unread));
            Assert.IsFalse(Bridge.PersistCorpLoansCollection(clone));

            CCorpLoansCollection loans = Bridge.GetCorpLoansCollection(Company, Period);
            Assert.AreEqual(2025, loans.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).CorpLoanTotals.TaxDue);  // 6,000 at 33.75%
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(loans));
        }
    }
}
