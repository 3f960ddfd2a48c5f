using System;
using System.Runtime.InteropServices;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    // What crosses to the native library. The twins of the packed structures are in native/Loans.cpp.

    /// <summary>A native <c>bool</c>, which has one byte.</summary>
    internal enum Flag : byte
    {
        False,
        True,
    }

    [StructLayout(LayoutKind.Sequential)]
    internal struct NativeAccount
    {
        public int Code, SubAccount;
    }

    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    internal struct NativeAmount
    {
        public double Overwrite, Calculated;
        public Flag Overwritten;
    }

    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    internal struct NativeRepayment
    {
        public double Repaid, Released;
        public int Date;
    }

    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    internal struct NativePosting
    {
        public double Amount;
        public NativeAccount Account;
        public int Number, Date, Flags;
    }

    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    internal struct NativeParts
    {
        public double Whole, PreSplit, PostSplit;
    }

    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    internal struct NativeTotals
    {
        public NativeParts TotalLoanOutstanding;
        public NativeParts TotalRepaidWithin9Months, TotalReleasedWithin9Months, TotalRepaymentWithin9Months;
        public NativeParts TotalRepaidAfter9Months, TotalReleasedAfter9Months, TotalRepaymentAfter9Months;
        public NativeParts TaxBeforeRelief, ReliefWithin9Months, ReliefAfter9Months;
        public double TaxDue, TotalBroughtForward, TotalCarriedForward;
        public int DateToSplitTax;
        public Flag HasSplitTax;
    }

    /// <summary>Receives a report of the native library; the texts last only for the call.</summary>
    [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
    internal delegate void FaultHandler(IntPtr message, IntPtr source, int line);

    internal delegate Flag StructGetter<T>(Share self, out T result);

    internal delegate Flag StructSetter<T>(Share self, ref T value);
}
