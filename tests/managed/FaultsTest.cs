using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using System.Threading;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;

namespace Dovu.Tests
{
    public class FaultsTest : Fixture
    {
        private const string Database = "taxation.db";
        private const string Participants = "Corporations_CT600_A_LOAN_Participant";
        private const int ReadLine = 66;

        private static CCorpLoan SecondPage() =>
            Bridge.GetCorpLoansCollection(Company, Period).GetCorpLoanForCTAP(CTAP.CTAP_SECOND);

        /// <summary>Runs the action with a handler of reports that keeps them, and gives them.</summary>
        private static List<FaultReportedEventArgs> Reports(Action action)
        {
            var reports = new List<FaultReportedEventArgs>();
            int thread = Thread.CurrentThread.ManagedThreadId;
            EventHandler<FaultReportedEventArgs> keep = (sender, report) =>
            {
                Assert.AreEqual(thread, Thread.CurrentThread.ManagedThreadId, "raised on the calling thread");
                reports.Add(report);
            };
            Bridge.FaultReported += keep;
            try
            {
                action();
            }
            finally
            {
                Bridge.FaultReported -= keep;
            }
            return reports;
        }

        // A page whose lines could not be read looks like one with fewer lines: only ReadFaulted and the report tell
        // the two apart.
        [Test]
        public void AReadThatFailsShowsInReadFaultedAndReachesTheHost()
        {
            Assert.AreEqual("Caf\u00e9 Harbour Ltd", Bridge.GetBusinessName(Company));
            HideTable(Participants);
            CCorpLoansCollection unread = null;
            try
            {
                var reports = Reports(() => unread = Bridge.GetCorpLoansCollection(Company, Period));
                Assert.That(reports, Has.Some.Matches<FaultReportedEventArgs>(
                    report => report.Message.Contains(Participants) && report.Source == "BusinessObjectBase" &&
                              report.Line == ReadLine));
            }
            finally
            {
                HideTable(Participants, hidden: false);
            }
            Assert.IsTrue(unread.ReadFaulted);
            Assert.IsTrue(unread.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).ReadFaulted);

            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            CCorpLoan page = null;
            Assert.IsEmpty(Reports(() => page = SecondPage()));
            Assert.IsFalse(page.ReadFaulted || page.Directors.GetItem(0).ReadFaulted);
            Assert.AreEqual(2025, page.CorpLoanTotals.TaxDue);  // 6,000 at 33.75%
        }

        // Another program stored an amount without end: no figure is worked from it until it is mended.
        [Test]
        public void AnInfiniteAmountStoredByAnotherProgramIsAFaultOfTheRead()
        {
            Bridge.GetBusinessName(Company);
            Sql(new[] { "UPDATE LedgerPosting SET amount = 1e999 WHERE amount = 10000" });
            CCorpLoansCollection unread = null;
            try
            {
                var reports = Reports(() => unread = Bridge.GetCorpLoansCollection(Company, Period));
                Assert.That(reports, Has.Some.Matches<FaultReportedEventArgs>(
                    report => report.Message.Contains("LedgerPosting.amount is not a finite amount") &&
                              report.Line == ReadLine));
            }
            finally
            {
                Sql(new[] { "UPDATE LedgerPosting SET amount = 10000 WHERE amount > 1e308" });
            }
            Assert.IsTrue(unread.ReadFaulted);

            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            CCorpLoan page = null;
            Assert.IsEmpty(Reports(() => page = SecondPage()));
            Assert.IsFalse(page.ReadFaulted);
            Assert.AreEqual(2025, page.CorpLoanTotals.TaxDue);  // 6,000 at 33.75%
        }

        [Test]
        public void AnExceptionOfAHandlerIsRaisedWhenTheCallReturns()
        {
            Bridge.GetBusinessName(Company);
            HideTable(Participants);
            EventHandler<FaultReportedEventArgs> fail =
                (sender, report) => throw new ApplicationException(report.Message);
            Bridge.FaultReported += fail;
            try
            {
                var fault = Assert.Throws<ApplicationException>(() => Bridge.GetCorpLoansCollection(Company, Period));
                StringAssert.Contains(Participants, fault.Message);
            }
            finally
            {
                Bridge.FaultReported -= fail;
                HideTable(Participants, hidden: false);
            }
            Assert.AreEqual(1000000, Bridge.GetAIALimit(1, Day(1, 1, 2021), Day(31, 12, 2021)), "the next call");
        }

        [Test]
        public void WithoutAHandlerReportsGoToStandardError()
        {
            StringAssert.Contains($"BusinessObjectBase({ReadLine}): ", InAnotherProcess(ReadLoansWithoutAHandler));
        }

        private static void ReadLoansWithoutAHandler()
        {
            EventHandler<FaultReportedEventArgs> gone = (sender, report) => Assert.Fail("the handler was removed");
            Bridge.FaultReported += gone;
            Bridge.FaultReported -= gone;
            Bridge.GetBusinessName(Company);
            HideTable(Participants);
            try
            {
                Assert.IsTrue(Bridge.GetCorpLoansCollection(Company, Period).ReadFaulted);
            }
            finally
            {
                HideTable(Participants, hidden: false);
            }
        }

        // A dialog edits a clone, and the host drops the clone when the user cancels after a failed save.
        [Test]
        public void AClonesFailedSaveLeavesTheBrokersLoansAndTheStoredOnesAsTheyWere()
        {
            CCorpLoan cached = SecondPage();
            CCorpLoansCollection clone = Bridge.GetCorpLoansCollectionClone(Company, Period);
            CCorpLoanParticipant cancelled = clone.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).OtherParticipants.AddNewItem();
            cancelled.LoanOutstandingTotal = 50000;
            CCorpLoanTotals edited = clone.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).CorpLoanTotals;
            Assert.AreEqual(18900, edited.TaxDue);  // 56,000 at 33.75%

            RefuseWrites(Participants);
            try
            {
                var reports = Reports(() => Assert.IsFalse(Bridge.PersistCorpLoansCollection(clone)));
                Assert.That(reports, Has.Some.Matches<FaultReportedEventArgs>(
                    report => report.Message.Contains("write refused")));
            }
            finally
            {
                RefuseWrites(Participants, refused: false);
            }

            FindTheTaxWithoutTheCancelledLoan();
            Assert.AreEqual(cached.GetUnmanagedPtr(), SecondPage().GetUnmanagedPtr(), "the same page");
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Bridge.GetCorpLoansCollection(Company, Period)));
            InAnotherProcess(FindTheTaxWithoutTheCancelledLoan);
        }

        private static void FindTheTaxWithoutTheCancelledLoan()
        {
            Assert.AreEqual(2025, SecondPage().CorpLoanTotals.TaxDue);  // 6,000 at 33.75%
            Assert.AreEqual(0, SecondPage().OtherParticipants.GetNumberOfItems());
        }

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
