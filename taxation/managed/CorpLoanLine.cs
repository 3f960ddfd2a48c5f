using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>One line of the CT600A page: the loans to a director or to another participator.</summary>
    /// <remarks>
    /// When the CTAP straddles a change of the s455 rate the line is split: the pre-split amounts hold what falls
    /// before the change, and the main ones the rest. An amount or a repayment is read as a copy, so set it again
    /// after changing it. What is set is rounded to whole pounds.
    /// </remarks>
    /// <typeparam name="TManaged">The handle class that derives from this.</typeparam>
    public abstract class CCorpLoanLine<TManaged> : CBusinessObjectBaseWrapperT<TManaged>
        where TManaged : CCorpLoanLine<TManaged>
    {
        internal CCorpLoanLine(TManaged other) : base(other) { }
        internal CCorpLoanLine(Share share) : base(share) { }

        /// <summary>For a director, the number of the involvement.</summary>
        public int SequenceNumber => Checked(dovu_Line_GetSequenceNumber(Self));

        public string Name
        {
            get => CheckedText(dovu_Line_GetName(Self));
            set => Checked(dovu_Line_SetName(Self, marshal_to_std_string(value)));
        }

        public bool HasSplitTax => Checked(dovu_Line_HasSplitTax(Self));

        /// <summary>The first day at the new rate, as dd/mm/yyyy; empty unless the line is split.</summary>
        public string DateToSplitTax => NativeDateText(Checked(dovu_Line_GetDateToSplitTax(Self)));

        public CDoubleOverwrite BroughtForward
        {
            get => new CDoubleOverwrite(Read<NativeAmount>(dovu_Line_GetBroughtForward));
            set => Write(dovu_Line_SetBroughtForward, value.ToNative());
        }

        public double BroughtForwardValue => BroughtForward.Value;

        public CDoubleOverwrite LoanOutstanding
        {
            get => new CDoubleOverwrite(Read<NativeAmount>(dovu_Line_GetLoanOutstanding));
            set => Write(dovu_Line_SetLoanOutstanding, value.ToNative());
        }

        public CDoubleOverwrite LoanOutstandingPreSplit
        {
            get => new CDoubleOverwrite(Read<NativeAmount>(dovu_Line_GetLoanOutstandingPreSplit));
            set => Write(dovu_Line_SetLoanOutstandingPreSplit, value.ToNative());
        }

        /// <summary>Both parts of a split line together.</summary>
        public double LoanOutstandingTotal =>
            new CDoubleOverwrite(Read<NativeAmount>(dovu_Line_GetLoanOutstandingTotal)).Value;

        public CCorpLoanRepayment RepaymentWithin9Months
        {
            get => Repayment(dovu_Line_GetRepaymentWithin9Months);
            set => Write(dovu_Line_SetRepaymentWithin9Months, value.ToNative());
        }

        public CCorpLoanRepayment RepaymentWithin9MonthsPreSplit
        {
            get => Repayment(dovu_Line_GetRepaymentWithin9MonthsPreSplit);
            set => Write(dovu_Line_SetRepaymentWithin9MonthsPreSplit, value.ToNative());
        }

        /// <summary>Repaid and released, in both parts of a split line.</summary>
        public double RepaymentWithin9MonthsTotal => Repayment(dovu_Line_GetRepaymentWithin9MonthsTotal).Total;

        /// <summary>Without the pre-split part.</summary>
        public double RepaymentWithin9MonthsRepaid => RepaymentWithin9Months.Repaid;

        /// <summary>Without the pre-split part.</summary>
        public double RepaymentWithin9MonthsReleased => RepaymentWithin9Months.Released;

        public CCorpLoanRepayment RepaymentAfter9Months
        {
            get => Repayment(dovu_Line_GetRepaymentAfter9Months);
            set => Write(dovu_Line_SetRepaymentAfter9Months, value.ToNative());
        }

        public CCorpLoanRepayment RepaymentAfter9MonthsPreSplit
        {
            get => Repayment(dovu_Line_GetRepaymentAfter9MonthsPreSplit);
            set => Write(dovu_Line_SetRepaymentAfter9MonthsPreSplit, value.ToNative());
        }

        /// <summary>Repaid and released, in both parts of a split line.</summary>
        public double RepaymentAfter9MonthsTotal => Repayment(dovu_Line_GetRepaymentAfter9MonthsTotal).Total;

        /// <summary>Without the pre-split part.</summary>
        public double RepaymentAfter9MonthsRepaid => RepaymentAfter9Months.Repaid;

        /// <summary>Without the pre-split part.</summary>
        public double RepaymentAfter9MonthsReleased => RepaymentAfter9Months.Released;

        /// <summary>Brought forward and outstanding, less everything repaid or released.</summary>
        public double CarriedForward => Checked(dovu_Line_GetCarriedForward(Self));

        private CCorpLoanRepayment Repayment(StructGetter<NativeRepayment> getter) =>
            new CCorpLoanRepayment(Read(getter));
    }
}
