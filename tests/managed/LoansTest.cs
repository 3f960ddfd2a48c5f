using System;
using System.Collections;
using System.Linq;
using System.Threading;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using Dovu.DataAccess.TaxationData;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;

namespace Dovu.Tests
{
    public class LoansTest : Fixture
    {
        private const int RefersToPreviousPeriod = 0x2000000;

        private static CCorpLoansCollection Loans() => Bridge.GetCorpLoansCollection(Company, Period);
        private static CCorpLoan SplitPage() => Loans().GetCorpLoanForCTAP(CTAP.CTAP_FIRST);
        private static CCorpLoan SecondPage() => Loans().GetCorpLoanForCTAP(CTAP.CTAP_SECOND);

        private static CDoubleOverwrite Calculated(double amount) => new CDoubleOverwrite { Value = amount };

        private static CDoubleOverwrite Overwritten(double calculated, double typed)
        {
            var amount = new CDoubleOverwrite(Calculated(calculated)) { Overwrite = true };
            amount.Assign(typed);
            return amount;
        }

        [Test]
        public void AClonesChangesReachTheBrokerAndTheStoreOnlyWhenItIsPersisted()
        {
            CCorpLoansCollection clone = Bridge.GetCorpLoansCollectionClone(Company, Period);
            CCorpLoan page = clone.GetCorpLoanForCTAP(CTAP.CTAP_FIRST);
            page.ReleasedDuringReturnPeriod = true;
            page.TotalLoansOutstanding = Overwritten(0, 15000);
            CCorpLoanParticipant line = page.OtherParticipants.AddNewItem(Shareholder);
            line.LoanOutstandingTotal = 8000;
            line.RepaymentWithin9Months = new CCorpLoanRepayment(2000, 400, Day(31, 5, 2023));
            clone.UpdateLoanData();
            Assert.AreEqual(0, SplitPage().OtherParticipants.GetNumberOfItems());

            Assert.IsTrue(Bridge.PersistCorpLoansCollection(clone));
            line.Name = "Changed afterwards";
            FindTheEdit();
            InAnotherProcess(FindTheEdit);
        }

        private static void FindTheEdit()
        {
            CCorpLoan page = SplitPage();
            Assert.IsTrue(page.ReleasedDuringReturnPeriod);
            Assert.AreEqual(15000, page.TotalLoansOutstanding.Value);
            CCorpLoanParticipant line = page.OtherParticipants.GetItem(0);
            StringAssert.Contains("Ashby", line.Name);
            Assert.AreEqual(new CCorpLoanRepayment(2000, 400, Day(31, 5, 2023)), line.RepaymentWithin9Months);
            Assert.AreEqual(1890, page.CorpLoanTotals.TaxDue);  // 5,600 at 33.75%
            Assert.AreEqual(5600, SecondPage().OtherParticipants.GetItem(0).BroughtForwardValue);
        }

        [Test]
        public void TwoThreadsSavingLoansOfTheirOwnClientsLoseNoLineAndLeaveTheStoreSound()
        {
            const int Saves = 200;
            KOMAIntRef first = Company;
            int firstPeriod = Period;
            AddClients();
            var clients = new[] { (company: first, period: firstPeriod), (company: Company, period: Period) };

            Thread[] threads = (from client in clients
                                select new Thread(() =>
                                {
                                    for (int save = 0; save < Saves; ++save)
                                    {
                                        CCorpLoansCollection clone =
                                            Bridge.GetCorpLoansCollectionClone(client.company, client.period);
                                        CCorpLoan page = clone.GetCorpLoanForCTAP(CTAP.CTAP_SECOND);
                                        page.OtherParticipants.AddNewItem().LoanOutstandingTotal = 1000;
                                        Assert.IsTrue(Bridge.PersistCorpLoansCollection(clone));
                                    }
                                })).ToArray();
            foreach (Thread thread in threads) thread.Start();
            foreach (Thread thread in threads) thread.Join();

            Sql(new[] { IntegrityCheck });
            foreach (var client in clients)
            {
                Assert.IsTrue(Bridge.clearCorpLoansCollection(client.company));
                CCorpLoan page = Bridge.GetCorpLoansCollection(client.company, client.period)
                                     .GetCorpLoanForCTAP(CTAP.CTAP_SECOND);
                Assert.AreEqual(Saves, page.OtherParticipants.GetNumberOfItems());
            }
        }

        // The save of a clone puts copies in the place of the broker's lines, so an edit of one held from before
        // would reach no save.
        [Test]
        public void AnEditOfALineThatASaveOfACloneReplacedIsRefused()
        {
            SecondPage().OtherParticipants.AddNewItem().LoanOutstanding = Calculated(1000);
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
            CCorpLoanParticipant held = SecondPage().OtherParticipants.GetItem(0);
            CCorpLoansCollection clone = Bridge.GetCorpLoansCollectionClone(Company, Period);
            clone.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).ReleasedDuringReturnPeriod = true;
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(clone));

            var refused = Assert.Throws<System.Runtime.InteropServices.ExternalException>(
                () => held.LoanOutstanding = Calculated(5000));
            StringAssert.Contains("replaced", refused.Message);
            Assert.AreEqual(1000, held.LoanOutstandingTotal);
            Assert.Throws<System.Runtime.InteropServices.ExternalException>(
                () => held.Name = "Changed");
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            Assert.AreEqual(1000, SecondPage().OtherParticipants.GetItem(0).LoanOutstandingTotal);

            SecondPage().OtherParticipants.GetItem(0).LoanOutstanding = Calculated(5000);
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            Assert.AreEqual(5000, SecondPage().OtherParticipants.GetItem(0).LoanOutstandingTotal);
        }

        [Test]
        public void TickingARepaymentGivesItToThePreviousPeriodAndRaisesTheTax()
        {
            CCorpLoanDirector director = SecondPage().Directors.GetItem(0);
            CCorpLoanTotals before = SecondPage().CorpLoanTotals;
            CCorpLoanPostingCollection postings = director.GetDirectorPostings();
            postings[1].CheckButtonState = true;
            postings.Add(new CCorpLoanPosting { KeyToUnmanagedCollection = 2 });
            director.UpdateDirectorPostingsFlag(null);
            director.UpdateDirectorPostingsFlag(postings);

            Assert.AreEqual(2025, before.TaxDue);  // 6,000 at 33.75%
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
            InAnotherProcess(FindTheTick);

            postings[1].CheckButtonState = false;
            director.UpdateDirectorPostingsFlag(postings);
            Assert.AreEqual(5, director.GetDirectorPostings()[1].Postingflags);
            Assert.AreEqual(2025, SecondPage().CorpLoanTotals.TaxDue);

            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            FindTheTick();
        }

        private static void FindTheTick()
        {
            CCorpLoanPosting repayment = SecondPage().Directors.GetItem(0).GetDirectorPostings()[1];
            Assert.IsTrue(repayment.CheckButtonState);
            Assert.AreEqual(RefersToPreviousPeriod | 5, repayment.Postingflags);
            Assert.AreEqual(3375, SecondPage().CorpLoanTotals.TaxDue);  // 10,000 at 33.75%
        }

        [Test]
        public void DirectorsComeWithTheirPostings()
        {
            CCorpLoanDirectorCollection directors = SecondPage().Directors;
            Assert.AreEqual(new[] { "3 False 6000", "4 True 0" },
                            from CCorpLoanDirector line in directors
                            select $"{line.DirectorOrderNumber} {line.ReadOnly} {line.LoanOutstandingTotal}");
            Assert.IsEmpty(directors.GetItemBySequence(directors.GetItem(1).SequenceNumber).GetDirectorPostings());

            CCorpLoanPostingCollection postings = directors.GetItem(0).GetDirectorPostings();
            Assert.AreEqual(new[] { "1/2/2023 727/2 Advance in £ 10000 0", "5/4/2023 727/3 Repayment 0 4000" },
                            postings.Select(p => $"{p.FormatedDate} {p.Account} {p.Narrative} {p.Debit} {p.Credit}"));
            Assert.AreEqual(postings[0].PostingNumber + 1, postings[1].PostingNumber);

            postings[0].Date = Date(5, 4, 2024).AddHours(15);
            Assert.AreEqual(Date(5, 4, 2024), postings[0].Date);
        }

        [Test]
        public void ASplitPageIsTaxedAtBothRates()
        {
            CCorpLoanParticipant line = SplitPage().OtherParticipants.AddNewItem();
            line.BroughtForward = Calculated(100);
            line.LoanOutstandingPreSplit = Calculated(20000);
            line.LoanOutstanding = Calculated(8000);
            line.RepaymentWithin9MonthsPreSplit = new CCorpLoanRepayment(1000, 200, 0);
            line.RepaymentWithin9Months = new CCorpLoanRepayment(2000, 400, 0);
            line.RepaymentAfter9MonthsPreSplit = new CCorpLoanRepayment(3000, 600, 0);
            line.RepaymentAfter9Months = new CCorpLoanRepayment(1500, 900, 0);

            Assert.IsTrue(line.HasSplitTax);
            Assert.AreEqual("06/04/2022", line.DateToSplitTax);
            Assert.AreEqual(28000, line.LoanOutstandingTotal);
            Assert.AreEqual(20000, line.LoanOutstandingPreSplit.Value);
            Assert.AreEqual(18500, line.CarriedForward);
            Assert.AreEqual(new[] { 3600, 2000, 400, 1200 },
                            new[] { line.RepaymentWithin9MonthsTotal, line.RepaymentWithin9MonthsRepaid,
                                    line.RepaymentWithin9MonthsReleased, line.RepaymentWithin9MonthsPreSplit.Total });
            Assert.AreEqual(new[] { 6000, 1500, 900, 3600 },
                            new[] { line.RepaymentAfter9MonthsTotal, line.RepaymentAfter9MonthsRepaid,
                                    line.RepaymentAfter9MonthsReleased, line.RepaymentAfter9MonthsPreSplit.Total });

            CCorpLoanTotals totals = SplitPage().CorpLoanTotals;
            Assert.IsTrue(totals.HasSplitTax);
            Assert.AreEqual("06/04/2022", totals.DateToSplitTax);
            AssertParts(totals, nameof(totals.TotalLoanOutstanding), 20000, 8000);
            AssertParts(totals, nameof(totals.TotalRepaidWithin9Months), 1000, 2000);
            AssertParts(totals, nameof(totals.TotalReleasedWithin9Months), 200, 400);
            AssertParts(totals, nameof(totals.TotalRepaymentWithin9Months), 1200, 2400);
            AssertParts(totals, nameof(totals.TotalRepaidAfter9Months), 3000, 1500);
            AssertParts(totals, nameof(totals.TotalReleasedAfter9Months), 600, 900);
            AssertParts(totals, nameof(totals.TotalRepaymentAfter9Months), 3600, 2400);
            AssertParts(totals, nameof(totals.TaxBeforeRelief), 6500, 2700);  // At 32.5% and 33.75%
            AssertParts(totals, nameof(totals.ReliefWithin9Months), 390, 810);
            AssertParts(totals, nameof(totals.ReliefAfter9Months), 1170, 810);
            Assert.AreEqual(new[] { 6020, 100, 18500 },
                            new[] { totals.TaxDue, totals.TotalBroughtForward, totals.TotalCarriedForward });

            Assert.IsFalse(SecondPage().CorpLoanTotals.HasSplitTax);
            Assert.AreEqual("", SecondPage().CorpLoanTotals.DateToSplitTax);
        }

        private static void AssertParts(CCorpLoanTotals totals, string name, double preSplit, double postSplit) =>
            Assert.AreEqual(new[] { preSplit + postSplit, preSplit, postSplit },
                            from part in new[] { "", "PreSplit", "PostSplit" }
                            select typeof(CCorpLoanTotals).GetProperty(name + part).GetValue(totals),
                            name);

        [Test]
        public void AmountsArriveInWholePounds()
        {
            CCorpLoanParticipant line = SecondPage().OtherParticipants.AddNewItem();
            line.LoanOutstanding = Overwritten(100.49, 250.5);
            Assert.AreEqual(251, line.LoanOutstandingTotal);
            Assert.IsTrue(line.LoanOutstanding == Overwritten(100, 251));
            Assert.IsTrue(line.LoanOutstanding != Overwritten(101, 251));

            line.LoanOutstandingTotal = 74.5;
            Assert.AreEqual(Calculated(75), line.LoanOutstanding);

            line.RepaymentAfter9Months = new CCorpLoanRepayment { Repaid = 10.5, Released = 20.49, Date = End };
            Assert.IsTrue(line.RepaymentAfter9Months == new CCorpLoanRepayment(11, 20, End));
            Assert.IsTrue(line.RepaymentAfter9Months != new CCorpLoanRepayment(11, 20, Start));
        }

        /// <summary>Lines of these amounts on the second page, saved as one host would.</summary>
        private static void Lend(params double[] amounts)
        {
            CCorpLoanParticipantCollection lines = SecondPage().OtherParticipants;
            foreach (double amount in amounts) lines.AddNewItem().LoanOutstandingTotal = amount;
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
        }

        private static void LendFiveThousand() => Lend(5000);
        private static void LendNineThousand() => Lend(9000);

        private static void RemoveTheSecondLine()
        {
            SecondPage().OtherParticipants.Remove(2);
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
        }

        /// <summary>The lines of the second page and its tax as a host that reads them now finds them.</summary>
        private static void AssertStored(double[] lent, double taxDue)
        {
            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            Assert.AreEqual(lent, from CCorpLoanParticipant line in SecondPage().OtherParticipants
                                  select line.LoanOutstandingTotal);
            Assert.AreEqual(taxDue, SecondPage().CorpLoanTotals.TaxDue);
        }

        // Another host removes the second line that this one read, and a third lends 9,000 on a new line, which
        // takes its number.
        [Test]
        public void ARemovalNeverDeletesTheLineThatTookTheNumberOfTheRemovedOne()
        {
            Lend(1000, 2000, 3000);
            Assert.IsTrue(Bridge.clearCorpLoansCollection(Company));
            CCorpLoansCollection read = Loans();
            InAnotherProcess(RemoveTheSecondLine);
            InAnotherProcess(LendNineThousand);

            read.GetCorpLoanForCTAP(CTAP.CTAP_SECOND).OtherParticipants.Remove(2);
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(read));
            AssertStored(new double[] { 1000, 9000, 3000 }, 6412.5);  // 6,000 and 13,000 lent at 33.75%
        }

        // This host adds a line of 500 that takes number 3, and removes it unsaved, while another lends 5,000 on line 3.
        [Test]
        public void ARemovalOfALineThatWasNeverStoredDeletesNothingStored()
        {
            Lend(1000, 2000);
            CCorpLoanParticipantCollection lines = SecondPage().OtherParticipants;
            CCorpLoanParticipant added = lines.AddNewItem();
            added.LoanOutstandingTotal = 500;
            Assert.AreEqual(3, added.SequenceNumber);
            InAnotherProcess(LendFiveThousand);

            lines.Remove(3);
            Assert.IsTrue(Bridge.PersistCorpLoansCollection(Loans()));
            AssertStored(new double[] { 1000, 2000, 5000 }, 4725);  // 6,000 and 8,000 lent at 33.75%
        }

        [Test]
        public void ParticipantsAreAddedOnceWalkedOnceAndRemovedByNumber()
        {
            CCorpLoanParticipantCollection lines = SecondPage().OtherParticipants;
            Assert.IsFalse(lines.GetEnumerator().MoveNext());
            Assert.IsFalse(lines.AddNewItem().HasReference);
            Assert.IsTrue(lines.AddNewItem(Shareholder).HasReference);
            Assert.IsNull(lines.AddNewItem(Shareholder));
            Assert.IsNull(lines.AddNewItem(null));

            lines.Remove(1);
            lines.Remove(9);
            Assert.IsNull(lines.GetItemBySequence(1));
            IEnumerator walk = lines.GetEnumerator();
            Assert.IsTrue(walk.MoveNext());
            Assert.AreEqual(2, ((CCorpLoanParticipant)walk.Current).SequenceNumber);
            Assert.IsFalse(walk.MoveNext());
            Assert.IsNull(walk.Current);
            Assert.Throws<NotImplementedException>(walk.Reset);

            Assert.IsNull(Loans().GetCorpLoanForCTAP(CTAP.CTAP_THIRD));
        }
    }
}
