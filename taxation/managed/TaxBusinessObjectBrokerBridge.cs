using System;
using Dovu.DataAccess.TaxationData;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// The way in for a .NET host. Its calls, and those of the handles it gives, take turns: a call of a second
    /// thread waits until the call inside the library returns.
    /// </summary>
    /// <remarks>
    /// A date that is an <c>int</c> is a day number: 1 January 1900 is 1. Both ends belong to a period, and rates
    /// are fractions. A null client gives null or false, except that the members for fixed assets raise
    /// <see cref="NullReferenceException"/>. A text that holds U+0000 raises <see cref="ArgumentException"/>, here
    /// and in every class of the assembly, and changes nothing. The data directory is the one that DOVU_DATA_DIR
    /// names.
    /// </remarks>
    public class CTaxBusinessObjectBrokerBridge
    {
        // Faults

        private static readonly object s_FaultReportedLock = new object();
        private static EventHandler<FaultReportedEventArgs> s_FaultReported;

        // Native code keeps its address, so it lives as long as the process.
        private static readonly FaultHandler s_RaiseFaultReported = RaiseFaultReported;

        /// <summary>
        /// Raised on the calling thread for each fault that the library meets and turns into a false result, a blank
        /// or an empty page: a read that failed, a save that was refused. Without a handler the reports go where the
        /// native library sends them, which is standard error unless a native part of the host has chosen otherwise.
        /// </summary>
        /// <remarks>
        /// A handler must not call the library. An exception that it throws is raised when the call that made the
        /// report returns.
        /// </remarks>
        public static event EventHandler<FaultReportedEventArgs> FaultReported
        {
            add
            {
                lock (s_FaultReportedLock)
                {
                    if (s_FaultReported == null && value != null) Checked(dovu_SetFaultHandler(s_RaiseFaultReported));
                    s_FaultReported += value;
                }
            }
            remove
            {
                lock (s_FaultReportedLock)
                {
                    s_FaultReported -= value;
                    if (s_FaultReported == null) Checked(dovu_SetFaultHandler(null));
                }
            }
        }

        private static void RaiseFaultReported(IntPtr message, IntPtr source, int line)
        {
            try
            {
                var report = new FaultReportedEventArgs(Windows1252.Decode(message), Windows1252.Decode(source), line);
                s_FaultReported?.Invoke(null, report);
            }
            catch (Exception fault)
            {
                DeferHandlerFault(fault);
            }
        }

        // Loans to participators

        /// <summary>The broker's own collection: every other holder sees a change at once.</summary>
        public static CCorpLoansCollection GetCorpLoansCollection(KOMAIntRef client, int periodRecNo) =>
            client == null ? null : CheckedLoans(dovu_GetCorpLoansCollection(ToNative(client), periodRecNo));

        /// <summary>A copy to edit, which shares nothing with the broker's collection.</summary>
        public static CCorpLoansCollection GetCorpLoansCollectionClone(KOMAIntRef client, int periodRecNo) =>
            client == null ? null : CheckedLoans(dovu_GetCorpLoansCollectionClone(ToNative(client), periodRecNo));

        /// <summary>
        /// Copies the collection over the broker's, unless it is that one, and stores it in one save. False for null,
        /// for a collection that could not be read, and when the save fails. After a copy, handles to the broker's
        /// former pages and lines are detached.
        /// </summary>
        public static bool PersistCorpLoansCollection(CCorpLoansCollection coll) =>
            coll != null && !coll.IsEmpty && Checked(dovu_PersistCorpLoansCollection(coll.Self));

        /// <summary>Call after the ledger has changed: drops the cached loans, with any unsaved changes.</summary>
        public static bool clearCorpLoansCollection(KOMAIntRef client) =>
            client != null && Checked(dovu_ClearDirectorPostings(ToNative(client)));

        // CTAPs

        public static CCorpTaxAccountPeriodCollection GetCorpTaxAccountPeriodCollection(KOMAIntRef client,
                                                                                        int periodRecNo)
        {
            if (client == null) return null;
            return CheckedHandle(dovu_GetCorpTaxAccountPeriodCollection(ToNative(client), periodRecNo),
                                 share => new CCorpTaxAccountPeriodCollection(share));
        }

        // Fixed assets

        /// <summary>The broker's own register, read again: every holder loses its unsaved changes.</summary>
        public static CAssetCollection GetAssetCollection(KOMAIntRef client, int periodStart, int periodEnd) =>
            CheckedRegister(dovu_GetAssetCollection(ToNative(client), periodStart, periodEnd));

        /// <summary>
        /// A new register, not yet stored, whose assets are numbered on from the client's. The two reports, of the
        /// cells and the headers that could not be read, are empty when all is well.
        /// </summary>
        public static CAssetCollection GetAssetCollectionFromCSV(KOMAIntRef client, int periodStart, int periodEnd,
                                                                 string csvText, out string errors,
                                                                 out string invalidHeaders)
        {
            KOMA_INT_REF owner = ToNative(client);
            using (Share import = Checked(dovu_GetAssetImportExport()))
            {
                CAssetCollection assets = CheckedRegister(dovu_Import_GetAssetCollectionFromCSV(
                    import, owner, periodStart, periodEnd, marshal_to_std_string(csvText)));
                errors = CheckedText(dovu_Import_GetErrorString(import));
                invalidHeaders = CheckedText(dovu_Import_GetInvalidHeadersString(import));
                return assets;
            }
        }

        /// <summary>
        /// A new asset like the given one, in no register and excluded from capital allowances. The residual value,
        /// the two accounts, the exchange rates and the marks of an import are not carried over.
        /// </summary>
        public static CAsset CreateAsset(CAsset asset) =>
            CheckedHandle(dovu_Asset_CreateFrom(asset.Self), share => new CAsset(share));

        /// <summary>Has the broker read the client's register and the period's allowances again.</summary>
        public static void EventAssetsChanged(KOMAIntRef client, string chartID, int period_recno) =>
            Checked(dovu_EventAssetsChanged(ToNative(client), marshal_to_std_string(chartID), period_recno));

        // The annual investment allowance. Changes of its limit divide a period into FY1, FY2 and FY3.

        /// <summary>The limit of the whole period, in pounds.</summary>
        public static double GetAIALimit(int busType, int start, int end) =>
            Checked(dovu_GetAIALimit(busType, start, end));

        /// <summary>The most that can be claimed on what was bought in FY1.</summary>
        public static double GetAIALimitFY1(int busType, int start, int end, double totalAIALimit) =>
            Checked(dovu_GetAIALimitFY1(busType, start, end, totalAIALimit));

        /// <summary>The most that can be claimed on what was bought in FY2.</summary>
        public static double GetAIALimitFY2(int busType, int start, int end, double totalAIALimit) =>
            Checked(dovu_GetAIALimitFY2(busType, start, end, totalAIALimit));

        /// <summary>The most that can be claimed on what was bought in FY3.</summary>
        public static double GetAIALimitFY3(int busType, int start, int end, double totalAIALimit) =>
            Checked(dovu_GetAIALimitFY3(busType, start, end, totalAIALimit));

        /// <summary>The working of <see cref="GetAIALimit"/>.</summary>
        public static string GetAIANarrative(int busType, int start, int end) =>
            CheckedText(dovu_GetAIANarrative(busType, start, end));

        // The writing-down allowances and the rates of tax for a period

        public static double GetGeneralWDARate(DateTime start, DateTime end, int companyType) =>
            Checked(dovu_GetGeneralWDARate(marshal_to_DATE(start), marshal_to_DATE(end), companyType));

        public static double GetSpecialWDARate(DateTime start, DateTime end, int companyType) =>
            Checked(dovu_GetSpecialWDARate(marshal_to_DATE(start), marshal_to_DATE(end), companyType));

        public static double GetStructuresAndBuildingsWDARate(DateTime start, DateTime end, int companyType,
                                                              bool hasFreeport) =>
            Checked(dovu_GetStructuresAndBuildingsWDARate(marshal_to_DATE(start), marshal_to_DATE(end), companyType,
                                                          ToFlag(hasFreeport)));

        /// <summary>The average of each day's main rate of corporation tax, not rounded.</summary>
        public static double GetRDACorporationTaxRate(DateTime start, DateTime end) =>
            Checked(dovu_GetRDACorporationTaxRate(marshal_to_DATE(start), marshal_to_DATE(end)));

        /// <summary>The same rounded down to four places, for step 2 of the R&amp;D expenditure credit.</summary>
        public static double GetRDApportionedRate(DateTime start, DateTime end) =>
            Checked(dovu_GetRDApportionedRate(marshal_to_DATE(start), marshal_to_DATE(end)));

        // Wording

        /// <summary>The working of the partnership return's turnover test.</summary>
        public static string GetSA800CalculationNarrative(int start, int end, int taxYear, double turnover,
                                                          double otherIncome) =>
            CheckedText(dovu_GetSA800CalculationNarrative(start, end, taxYear, turnover, otherIncome));

        /// <summary>"Associated companies" or "51% group companies", by the rules in force.</summary>
        public static string GetGroupText(DateTime ctapStartDate, DateTime ctapEndDate) =>
            CheckedText(dovu_GetGroupText(marshal_to_DATE(ctapStartDate), marshal_to_DATE(ctapEndDate)));

        // The client's details

        /// <summary>The short name; null for a person.</summary>
        public static string GetBusinessName(KOMAIntRef client) =>
            client == null ? null : CheckedText(dovu_GetBusinessName(ToNative(client)));

        public static string GetBusinessTaxReference(KOMAIntRef client) =>
            client == null ? null : CheckedText(dovu_GetBusinessTaxReference(ToNative(client)));

        public static string GetBusinessTaxDistrict(KOMAIntRef client) =>
            client == null ? null : CheckedText(dovu_GetBusinessTaxDistrict(ToNative(client)));

        /// <summary>True also for a partnership that never had two partners on the same day of the period.</summary>
        public static bool IsBusinessSoleTrade(KOMAIntRef client, int periodStart, int periodEnd) =>
            client != null && Checked(dovu_IsBusinessSoleTrade(ToNative(client), periodStart, periodEnd));

        /// <summary>The id of the client's chart, of at most four characters; null when it has none.</summary>
        public static string GetChartName(int clientId) => CheckedText(dovu_GetChartName(clientId));

        /// <summary>The same: a client has one chart, so <paramref name="chartId"/> has no effect.</summary>
        public static string GetChartName(int clientId, string chartId) => GetChartName(clientId);

        private static CCorpLoansCollection CheckedLoans(Share result) =>
            CheckedHandle(result, share => new CCorpLoansCollection(share));

        private static CAssetCollection CheckedRegister(Share result) =>
            CheckedHandle(result, share => new CAssetCollection(share));
    }
}
