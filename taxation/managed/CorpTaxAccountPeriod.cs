using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>One corporation-tax accounting period (CTAP). A date is a boxed <see cref="DateTime"/>.</summary>
    public class CCorpTaxAccountPeriod : CBusinessObjectBaseWrapperT<CCorpTaxAccountPeriod>
    {
        public enum CTAPNoWrapper
        {
            CTAP_UNDEFINED = CTAPNo.CTAP_UNDEFINED,
            CTAP_TRADE_NA = CTAPNo.CTAP_TRADE_NA,
            CTAP_FIRST = CTAPNo.CTAP_FIRST,
            CTAP_SECOND = CTAPNo.CTAP_SECOND,
            CTAP_THIRD = CTAPNo.CTAP_THIRD,
            CTAP_FOURTH = CTAPNo.CTAP_FOURTH,
            CTAP_END = CTAPNo.CTAP_END,
        }

        /// <summary>A further handle to the same native object.</summary>
        public CCorpTaxAccountPeriod(CCorpTaxAccountPeriod other) : base(other) { }

        internal CCorpTaxAccountPeriod(Share share) : base(share) { }

        public CTAPNoWrapper CtapNumber => (CTAPNoWrapper)Checked(dovu_CTAP_GetCTAPNo(Self));
        public ValueType StartDate => marshal_from_DATE(Checked(dovu_CTAP_GetStartDate(Self)));
        public ValueType EndDate => marshal_from_DATE(Checked(dovu_CTAP_GetEndDate(Self)));
        public int DaysInPeriod => Checked(dovu_CTAP_GetDaysInPeriod(Self));

        /// <summary>Whether it lies before trade began, or after trade ceased.</summary>
        public bool IsNonTrading => Checked(dovu_CTAP_IsNonTrading(Self));

        /// <summary>As in "2. 1/4/2023 - 31/12/2023". Only the first to the fourth CTAP have the number.</summary>
        public string PeriodDetail
        {
            get
            {
                CTAPNoWrapper number = CtapNumber;
                bool numbered = number >= CTAPNoWrapper.CTAP_FIRST && number <= CTAPNoWrapper.CTAP_FOURTH;
                string dates = $"{ShortDateText((DateTime)StartDate)} - {ShortDateText((DateTime)EndDate)}";
                return numbered ? $"{(int)number}. {dates}" : dates;
            }
        }

        /// <summary>A number that has no name is <see cref="CTAPNo.CTAP_UNDEFINED"/>.</summary>
        public static CTAPNo ConvertToCTAPNo(CTAPNoWrapper ctap) =>
            Enum.IsDefined(typeof(CTAPNoWrapper), ctap) ? (CTAPNo)ctap : CTAPNo.CTAP_UNDEFINED;

        /// <summary>The number that the CTAP's stored records carry; -1 for what is no CTAP.</summary>
        public static int ConvertCTAPNoToCTAPValue(CTAPNoWrapper ctap) =>
            Checked(dovu_CTAP_ToStoredNumber(ConvertToCTAPNo(ctap)));

        public bool GetCTAPsSame(ValueType start, ValueType end) =>
            Checked(dovu_CTAP_GetCTAPsSame(Self, marshal_to_DATE(start), marshal_to_DATE(end)));

        /// <summary>Whether the two periods have a day in common.</summary>
        public bool GetCTAPsOverlap(ValueType start, ValueType end) =>
            Checked(dovu_CTAP_GetCTAPsOverlap(Self, marshal_to_DATE(start), marshal_to_DATE(end)));
    }
}
