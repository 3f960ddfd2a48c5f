using System;
using System.Globalization;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using Dovu.DataAccess.TaxationData;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;

/// <summary>
/// An example .NET host. It works on a company in the data directory that DOVU_DATA_DIR names; its arguments are
/// the company's internal id and the record number of its 18 months to 30 June 2023.
/// </summary>
internal static class Host
{
    private const char Business = (char)2;

    private const string Purchases =
        "Group,Description,Price,Purchase date\n" +
        "523,Vacuum chamber,\"£18,400.00\",12/01/2023\n" +
        "524,\"Bench, steel\",£925.50,03/03/2023\n";

    private static int Main(string[] args)
    {
        if (args.Length != 2 || !int.TryParse(args[0], out int id) || !int.TryParse(args[1], out int period))
        {
            Console.Error.WriteLine("usage: managed_demo CLIENT PERIOD");
            return 2;
        }

        // A program with a window would show these: nobody sees its standard error.
        Bridge.FaultReported += (sender, fault) => Console.Error.WriteLine($"Fault in {fault.Source}: {fault.Message}");

        var company = new KOMAIntRef(Business, id);
        string title = $"{Bridge.GetBusinessName(company)}, from C#";
        Console.WriteLine($"\n{title}\n{new string('-', title.Length)}");
        ImportAssets(company);
        LendToShareholder(company, period);
        return 0;
    }

    private static void ImportAssets(KOMAIntRef company)
    {
        int start = DayNumber(2022, 1, 1), end = DayNumber(2023, 6, 30);
        using (CAssetCollection imported =
            Bridge.GetAssetCollectionFromCSV(company, start, end, Purchases, out string errors, out string headers))
        {
            Require(errors == "" && headers == "", $"read the purchases: {errors}{headers}");
            Require(imported.Persist(), "store the assets");
        }

        using (CAssetCollection register = Bridge.GetAssetCollection(company, start, end))
        {
            for (int i = 0; i < register.GetNumberOfAssets(); ++i)
            {
                using (CAsset asset = register.GetAsset(i))
                {
                    Line($"Asset {asset.GetGroup()}/{asset.GetAssetNo()}: {asset.GetDescription()}", asset.GetPrice());
                }
            }
        }
    }

    // A dialog edits a clone, so that cancelling it leaves nothing to undo.
    private static void LendToShareholder(KOMAIntRef company, int period)
    {
        using (CCorpLoansCollection loans = Bridge.GetCorpLoansCollectionClone(company, period))
        using (CCorpLoan page = loans.GetCorpLoanForCTAP(CTAP.CTAP_SECOND))
        using (CCorpLoanParticipantCollection participants = page.OtherParticipants)
        using (CCorpLoanParticipant line = participants.AddNewItem())
        {
            line.Name = "Tom Ashby";
            line.LoanOutstandingTotal = 20000;
            line.RepaymentWithin9Months = new CCorpLoanRepayment(4000, 0, DayNumber(2023, 11, 30));
            Require(Bridge.PersistCorpLoansCollection(loans), "store the loans");

            CCorpLoanTotals totals = page.CorpLoanTotals;
            Line($"Lent to {line.Name}, second accounting period", line.LoanOutstandingTotal);
            Line("Repaid within nine months", totals.TotalRepaidWithin9Months);
            Line("Tax due under s455", totals.TaxDue);
        }
    }

    private static int DayNumber(int year, int month, int day) =>
        (new DateTime(year, month, day) - new DateTime(1899, 12, 31)).Days;

    private static void Line(string label, double pounds) =>
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "  {0,-56} {1,14:N2}", label, pounds));

    private static void Require(bool succeeded, string step)
    {
        if (!succeeded) throw new InvalidOperationException($"Could not {step}");
    }
}
