using System;
using System.Runtime.InteropServices;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The C entry points, whose rules are in native/EntryPoint.h.</summary>
    internal static class NativeMethods
    {
        private const string Library = "libdovu_taxation";
        private const CallingConvention Cdecl = CallingConvention.Cdecl;

        // native/EntryPoint.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetFault();
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Share_Copy(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Share_GetObject(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern void dovu_Share_Release(IntPtr self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Date_Build(int day, int month, int year);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern void dovu_Date_Split(int date, out int day, out int month, out int year);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Date_GetText(int date);

        // native/Faults.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_SetFaultHandler(FaultHandler handler);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Share_ReadFaulted(Share self);

        // native/Assets.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetCompanyType(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_GetClient(Share self, out KOMA_INT_REF result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetAssetNo(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetAssetNo(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetGroup(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetGroup(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetPolicy_index(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPolicy_index(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Asset_GetDesc1(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDesc1(Share self, byte[] value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Asset_GetSupplier(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetSupplier(Share self, byte[] value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Asset_GetPurchaser(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPurchaser(Share self, byte[] value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Asset_GetInsurance_co(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetInsurance_co(Share self, byte[] value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Asset_GetPrice(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPrice(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Asset_GetNet_book_value(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetNet_book_value(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Asset_GetIns_value(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetIns_value(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Asset_GetResidual_value(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetResidual_value(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Asset_GetDisposal_value(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDisposal_value(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetPurchase_date(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPurchase_date(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetDate_start(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDate_start(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetDate_end(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDate_end(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Asset_GetDisposal_date(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDisposal_date(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_GetPl_ac(Share self, out NativeAccount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_GetLoss_on_disp(Share self, out NativeAccount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPurchase_ExchangeRate(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetDisposal_ExchangeRate(Share self, double value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetAssetWasImportedFromCSV(Share self, Flag value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetAssetWasImportedFromCSVShowIcon(Share self, Flag value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_Persist(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetPl_ac(Share self, byte[] account);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Asset_SetLoss_on_disp(Share self, byte[] account);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Asset_CreateFrom(Share source);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Register_GetNumberOfAssets(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Register_HasImportedAssets(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Register_EnsurePersisted(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Register_GetAsset(Share self, int index);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Register_Add(Share self, Share asset);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Register_GetNextFreeAssetNumber(Share self, int group);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Import_GetErrorString(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Import_GetInvalidHeadersString(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Import_GetAssetCollectionFromCSV(
            Share self, KOMA_INT_REF client, int periodStart, int periodEnd, byte[] csv);

        // native/Periods.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_CTAP_GetStartDate(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_CTAP_GetEndDate(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_CTAP_GetDaysInPeriod(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern CTAPNo dovu_CTAP_GetCTAPNo(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_CTAP_IsNonTrading(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_CTAP_GetCTAPsSame(Share self, int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_CTAP_GetCTAPsOverlap(Share self, int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_CTAP_ToStoredNumber(CTAPNo ctap);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_CTAPs_GetCTAP(Share self, CTAPNo ctap);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_CTAPs_GetCTAPBy1350RecordType(Share self, int storedNumber);

        // native/Loans.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Loans_UpdateLoanData(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Loans_GetCorpLoanForCTAP(Share self, CTAPNo ctap);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Page_GetReleasedDuringReturnPeriod(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Page_SetReleasedDuringReturnPeriod(Share self, Flag value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Page_GetTotalLoansOutstanding(Share self, out NativeAmount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Page_SetTotalLoansOutstanding(Share self, ref NativeAmount value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Page_GetCorpLoansTotals(Share self, out NativeTotals result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Page_GetDirectors(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Page_GetOtherParticipants(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern uint dovu_Lines_GetNumberOfItems(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Lines_GetItem(Share self, uint index);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Lines_GetItemBySequence(Share self, int sequenceNo);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Participants_AddNewItem(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Participants_Remove(Share self, int value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_Participants_AddNewItemFor(Share self, KOMA_INT_REF client);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Line_GetSequenceNumber(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Line_GetName(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetName(Share self, byte[] value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_HasReference(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_HasSplitTax(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Line_GetDateToSplitTax(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetBroughtForward(Share self, out NativeAmount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetBroughtForward(Share self, ref NativeAmount value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetLoanOutstanding(Share self, out NativeAmount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetLoanOutstanding(Share self, ref NativeAmount value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetLoanOutstandingPreSplit(Share self, out NativeAmount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetLoanOutstandingPreSplit(Share self, ref NativeAmount value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetLoanOutstandingTotal(Share self, out NativeAmount result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentWithin9Months(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetRepaymentWithin9Months(Share self, ref NativeRepayment value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentWithin9MonthsPreSplit(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetRepaymentWithin9MonthsPreSplit(Share self, ref NativeRepayment value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentWithin9MonthsTotal(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentAfter9Months(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetRepaymentAfter9Months(Share self, ref NativeRepayment value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentAfter9MonthsPreSplit(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_SetRepaymentAfter9MonthsPreSplit(Share self, ref NativeRepayment value);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Line_GetRepaymentAfter9MonthsTotal(Share self, out NativeRepayment result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_Line_GetCarriedForward(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Director_GetReadOnly(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_Director_GetDirectorOrderNumber(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern uint dovu_Director_GetNumberOfPostings(Share self);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_Director_GetPosting(Share self, uint index, out NativePosting result);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_Director_SetPostingFlags(Share self, uint index, int flags);

        // native/Bridge.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_GetCorpLoansCollection(KOMA_INT_REF client, int periodRecNo);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_GetCorpLoansCollectionClone(KOMA_INT_REF client, int periodRecNo);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_PersistCorpLoansCollection(Share loans);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_ClearDirectorPostings(KOMA_INT_REF client);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_GetCorpTaxAccountPeriodCollection(KOMA_INT_REF client, int periodRecNo);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_GetAssetCollection(KOMA_INT_REF client, int periodStart, int periodEnd);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Share dovu_GetAssetImportExport();
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_EventAssetsChanged(KOMA_INT_REF client, byte[] chart, int periodRecNo);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetBusinessName(KOMA_INT_REF client);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetBusinessTaxReference(KOMA_INT_REF client);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetBusinessTaxDistrict(KOMA_INT_REF client);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern Flag dovu_IsBusinessSoleTrade(KOMA_INT_REF client, int periodStart, int periodEnd);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetChartName(int clientId);

        // native/Law.cpp

        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_GetLegislationDate(DateId id);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetLegislationValue(MoneyId id);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetLegislationPercentage(PercentageId id);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern int dovu_GetLegislationNumber(NumberId id);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetAIALimit(int companyType, int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetAIALimitFY1(int companyType, int start, int end, double periodLimit);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetAIALimitFY2(int companyType, int start, int end, double periodLimit);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetAIALimitFY3(int companyType, int start, int end, double periodLimit);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetAIANarrative(int companyType, int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetGeneralWDARate(int start, int end, int companyType);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetSpecialWDARate(int start, int end, int companyType);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetStructuresAndBuildingsWDARate(
            int start, int end, int companyType, Flag freeport);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetRDACorporationTaxRate(int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern double dovu_GetRDApportionedRate(int start, int end);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetSA800CalculationNarrative(
            int start, int end, int taxYear, double turnover, double otherIncome);
        [DllImport(Library, CallingConvention = Cdecl)]
        public static extern IntPtr dovu_GetGroupText(int start, int end);
    }
}
