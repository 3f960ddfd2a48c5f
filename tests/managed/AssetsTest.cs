using System;
using System.IO;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;

namespace Dovu.Tests
{
    public class AssetsTest : Fixture
    {
        private static CAssetCollection Register() => Bridge.GetAssetCollection(Company, Start, End);

        private static CAsset FilledAsset()
        {
            CAsset asset = NewAsset();
            asset.SetGroup(2);
            asset.SetAssetNumber(7);
            asset.SetDepreciationPolicy(3);
            asset.SetDescription("Kiln");
            asset.SetSupplier("Firth");
            asset.SetPurchaser("Garrow");
            asset.SetInsuranceCompany("Mutual");
            asset.SetPrice(1000.01);
            asset.SetInitialNBV(900.02);
            asset.SetInsuranceValue(800.03);
            asset.SetProceedsOfDisposal(700.04);
            asset.SetResidualValue(600.05);
            asset.SetDateOfPurchase(Date(1, 2, 2022));
            asset.SetDepreciationStart(Date(2, 3, 2022));
            asset.SetDepreciationEndDate(Date(3, 4, 2027));
            asset.SetDateOfDisposal(Date(4, 5, 2023));
            asset.SetPLDeprAccount("4000/3");
            asset.SetProfitLossOnDisp("4100");
            asset.SetPurchaseExchangeRate(1.25);
            asset.SetDisposalExchangeRate(1.5);
            asset.SetAssetWasImportedFromCSVShowIcon(true);
            return asset;
        }

        private static void AssertFilled(CAsset asset, double residual, string depreciationAccount, string lossAccount)
        {
            Assert.AreEqual(new[] { 1, Company.RecordType, Company.InternalId }, new[]
            {
                asset.GetCompanyType(), asset.GetClient().RecordType, asset.GetClient().InternalId,
            });
            Assert.AreEqual(new[] { 2, 7, 3 }, new[]
            {
                asset.GetGroup(), asset.GetAssetNo(), asset.GetDepreciationPolicy(),
            });
            Assert.AreEqual(new[] { "Kiln", "Firth", "Garrow", "Mutual", depreciationAccount, lossAccount }, new[]
            {
                asset.GetDescription(), asset.GetSupplier(), asset.GetPurchaser(), asset.GetInsuranceCompany(),
                asset.GetPLDeprAccount(), asset.GetProfitLossOnDisp(),
            });
            Assert.AreEqual(new[] { 1000.01, 900.02, 800.03, 700.04, residual }, new[]
            {
                asset.GetPrice(), asset.GetInitialNBV(), asset.GetInsuranceValue(), asset.GetProceedsOfDisposal(),
                asset.GetResidualValue(),
            });
            Assert.AreEqual(new[] { Date(1, 2, 2022), Date(2, 3, 2022), Date(3, 4, 2027), Date(4, 5, 2023) }, new[]
            {
                asset.GetDateOfPurchase(), asset.GetDepreciationStart(), asset.GetDepreciationEndDate(),
                asset.GetDateOfDisposal(),
            });
        }

        [Test]
        public void AnImportIsStoredAndReadBack()
        {
            const string Csv = "Group,Description,Price,Purchase date,Colour\r\n" +
                               "1,\"Crème, brûlée\",\"£1,250.50\",29/02/2020,red\r\n" +
                               "1,Bench,90,31/02/2023,blue\r\n";
            CAssetCollection imported =
                Bridge.GetAssetCollectionFromCSV(Company, Start, End, Csv, out string errors, out string headers);
            Assert.AreEqual("Error: Date of Purchase, Line: 2. Value: 31/02/2023\r\n", errors);
            Assert.AreEqual("Colour", headers);
            Assert.AreEqual(0, Register().GetNumberOfAssets());

            Assert.IsTrue(imported.Persist());
            InAnotherProcess(FindTheImport);
        }

        private static void FindTheImport()
        {
            CAssetCollection register = Register();
            Assert.IsTrue(register.HasImportedAssets());
            Assert.AreEqual(3, register.GetNextFreeAssetNumber(1));
            Assert.AreEqual("Crème, brûlée", register.GetAsset(0).GetDescription());
            Assert.AreEqual(1250.5, register.GetAsset(0).GetPrice());
            Assert.AreEqual(Date(29, 2, 2020), register.GetAsset(0).GetDateOfPurchase());
            Assert.IsNull(register.GetAsset(2));
            Assert.IsNull(register.GetAsset(-1));
        }

        // 2^32 + 44,000 once reached the host as 44,000, 19/6/2020; days past the calendar as no date.
        [TestCase(4295011296L)]
        [TestCase(2958466L)]
        [TestCase(2147483647L)]
        [TestCase(-1L)]
        public void AStoredDayThatIsNoDateReachesTheHostAsAFault(long stored)
        {
            Assert.IsTrue(FilledAsset().Persist());
            Sql(new[] { $"UPDATE FixedAsset_asset SET Purchase_date = {stored}" });
            Bridge.EventAssetsChanged(Company, null, Period);
            CAsset asset = Register().GetAsset(0);
            var fault = Assert.Throws<System.Runtime.InteropServices.ExternalException>(() => asset.GetDateOfPurchase());
            StringAssert.Contains($"day {stored}, which is no date of the calendar", fault.Message);
            Assert.AreEqual(Date(2, 3, 2022), asset.GetDepreciationStart());
        }

        [TestCase("Group,Description")]
        [TestCase(null)]
        public void NoLinesGiveAnEmptyRegisterAndEmptyReports(string csv)
        {
            CAssetCollection imported =
                Bridge.GetAssetCollectionFromCSV(Company, Start, End, csv, out string errors, out string headers);
            Assert.AreEqual(new object[] { 0, "", "" }, new object[] { imported.GetNumberOfAssets(), errors, headers });
        }

        [Test]
        public void EveryFieldIsStored()
        {
            CAsset asset = FilledAsset();
            asset.SetAssetWasImportedFromCSV(false);
            Assert.IsTrue(asset.Persist());
            AssertFilled(Register().GetAsset(0), 600.05, "4000/3", "4100");
            Assert.IsFalse(Register().HasImportedAssets());
        }

        [Test]
        public void ACreatedAssetTakesOnlyTheBookDetailsAndLivesOnInItsRegister()
        {
            CAssetCollection register = Register();
            using (CAsset created = Bridge.CreateAsset(FilledAsset()))
            {
                register.Add(created);
            }
            Assert.IsTrue(register.Persist());
            AssertFilled(Register().GetAsset(0), 0, "", "");
            Assert.IsFalse(Register().HasImportedAssets());
        }

        // The next practice numbers its clients from the start again, so its first client has the number and the
        // chart of the first practice's. An asset made from one of the first practice's belongs to that client.
        [Test]
        public void AnAssetMadeFromOneOfAnotherPracticeIsNotStoredInTheNewOne()
        {
            try
            {
                MoveToPractice(Path.Combine(DataDirectory, "first practice"));
                Assert.IsTrue(FilledAsset().Persist());
                CAsset held = Register().GetAsset(0);
                int firstCompany = Company.InternalId;

                MoveToPractice(Path.Combine(DataDirectory, "next practice"));
                Assert.AreEqual(firstCompany, Company.InternalId);
                using (CAsset created = Bridge.CreateAsset(held))
                {
                    Assert.IsFalse(created.Persist());
                }
                Assert.AreEqual(0, Register().GetNumberOfAssets());
            }
            finally
            {
                SetDataDirectory(DataDirectory);
            }
        }

        [Test]
        public void TheEventReadsTheRegisterAgainUnderItsHandle()
        {
            CAssetCollection register = Register();
            register.Add(NewAsset());
            Assert.AreEqual(1, register.GetNumberOfAssets());
            Assert.IsFalse(register.HasImportedAssets());

            Bridge.EventAssetsChanged(Company, null, Period);
            Assert.AreEqual(0, register.GetNumberOfAssets());
        }

        [Test]
        public void ANewAssetNeverReplacesAStoredOneOfTheSameNumber()
        {
            CAsset lathe = NewAsset(), press = NewAsset();
            press.SetDescription("Press");
            Assert.AreEqual(lathe.GetAssetNo(), press.GetAssetNo());
            Assert.IsTrue(lathe.Persist());
            Assert.IsFalse(press.Persist());
            Assert.AreEqual(1, Register().GetNumberOfAssets());
            Assert.AreEqual("Lathe", Register().GetAsset(0).GetDescription());

            press.SetAssetNumber(Register().GetNextFreeAssetNumber(1));
            Assert.IsTrue(press.Persist());
            Assert.AreEqual("Press", Register().GetAsset(1).GetDescription());
        }

        [Test]
        public void AChangeToAnAssetThatAnotherHostReplacedIsRefused()
        {
            Assert.IsTrue(NewAsset().Persist());
            CAsset press = NewAsset();
            press.SetAssetNumber(Register().GetNextFreeAssetNumber(1));
            press.SetDescription("Press");
            press.SetPrice(2000);
            Assert.IsTrue(press.Persist());
            CAsset held = Register().GetAsset(1);
            Assert.AreEqual("Press", held.GetDescription());

            // One host removes the press, and another stores a van under the number that the register then gives.
            Sql(new[] { "DELETE FROM FixedAsset_asset WHERE Asset_recno = 2" });
            InAnotherProcess(StoreAVan);
            held.SetPrice(2500);
            Assert.IsFalse(held.Persist());

            Bridge.EventAssetsChanged(Company, null, Period);
            Assert.AreEqual(new object[] { "Van", 7000.0 },
                            new object[] { Register().GetAsset(1).GetDescription(), Register().GetAsset(1).GetPrice() });
        }

        private static void StoreAVan()
        {
            CAsset van = NewAsset();
            van.SetAssetNumber(Register().GetNextFreeAssetNumber(1));
            van.SetDescription("Van");
            van.SetPrice(7000);
            Assert.AreEqual(2, van.GetAssetNo());
            Assert.IsTrue(van.Persist());
        }

        [Test]
        public void NothingIsStoredForAClientWithoutAChart()
        {
            CAssetCollection imported = Import("Group,Description\n1,Saw", SoleTrade);
            Assert.IsFalse(imported.GetAsset(0).Persist());
            Assert.IsFalse(imported.Persist());
        }

        [TestCase(null, "")]
        [TestCase("£5 – “Œuvre” €ÿŸ\u0081", "£5 – “Œuvre” €ÿŸ\u0081")]
        [TestCase("Łódź\u0080", "?ód??")]
        [TestCase("Kiln \U0001F525, \uD800 alone", "Kiln ?, ? alone")]  // an emoji of two code units is one character
        public void TextIsKeptAsWindows1252(string given, string kept)
        {
            CAsset asset = NewAsset();
            asset.SetDescription(given);
            Assert.AreEqual(kept, asset.GetDescription());
        }

        // Native text ends at U+0000, so that a name would be cut there, and an import would lose every row after it.
        [Test]
        public void ATextThatHoldsUPlus0000IsRefusedAndChangesNothing()
        {
            Assert.Throws<ArgumentException>(() => Import("Group,Description\n1,Lathe\0\n1,Press\n1,Drill"));
            CAsset asset = NewAsset();
            Assert.Throws<ArgumentException>(() => asset.SetDescription("Lathe\0 and press"));
            Assert.AreEqual("Lathe", asset.GetDescription());
        }

        [Test]
        public void AnImportWhoseFirstLineNamesNoColumnGivesNoAssetsAndSaysSo()
        {
            CAssetCollection imported = Bridge.GetAssetCollectionFromCSV(
                Company, Start, End, "\u2030PNG\r\n\u001a\n\u00ff\u00fe\r\n", out string errors, out string headers);
            Assert.AreEqual(0, imported.GetNumberOfAssets());
            Assert.AreEqual("Error: The first line names no column, so nothing was imported.\r\n", errors);
            Assert.IsTrue(imported.Persist());
            Assert.AreEqual(0, Register().GetNumberOfAssets());
        }

        [TestCase("4000/0", "4000")]
        [TestCase("0/3", "")]
        [TestCase(null, "")]
        public void AnAccountShowsOnlyWhatItHas(string given, string shown)
        {
            CAsset asset = FilledAsset();
            asset.SetPLDeprAccount(given);
            Assert.AreEqual(shown, asset.GetPLDeprAccount());
        }

        [TestCase("1899-12-31", "0001-01-01")]
        [TestCase("1900-01-01", "1900-01-01")]
        [TestCase("9999-12-31T23:59", "9999-12-31")]
        public void ADateIsADayFrom1900On(DateTime given, DateTime kept)
        {
            CAsset asset = FilledAsset();
            asset.SetDateOfPurchase(given);
            Assert.AreEqual(kept, asset.GetDateOfPurchase());
        }
    }
}
