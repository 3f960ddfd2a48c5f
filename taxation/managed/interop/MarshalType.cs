using System;
using System.Globalization;
using System.Runtime.ExceptionServices;
using System.Runtime.InteropServices;
using Dovu.DataAccess.TaxationData;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>Converts arguments for the native library, and its results back.</summary>
    internal static class MarshalType
    {
        // The result of each native call that can fail goes straight to one of these four.

        /// <summary>
        /// An exception that a handler of <see cref="CTaxBusinessObjectBrokerBridge.FaultReported"/> threw, which
        /// cannot pass through native code, so it waits for the call to return.
        /// </summary>
        [ThreadStatic] private static ExceptionDispatchInfo t_HandlerFault;

        public static void DeferHandlerFault(Exception fault) =>
            t_HandlerFault = t_HandlerFault ?? ExceptionDispatchInfo.Capture(fault);

        /// <summary>
        /// Passes a result on, or raises the exception of a handler of reports, or the native exception that took
        /// the result's place.
        /// </summary>
        public static T Checked<T>(T result)
        {
            ExceptionDispatchInfo handlerFault = t_HandlerFault;
            t_HandlerFault = null;
            handlerFault?.Throw();
            IntPtr fault = dovu_GetFault();
            if (fault != IntPtr.Zero) throw new ExternalException(Windows1252.Decode(fault));
            return result;
        }

        public static bool Checked(Flag result) => Checked<Flag>(result) != Flag.False;

        /// <summary>Null only for a null pointer.</summary>
        public static string CheckedText(IntPtr result) =>
            Checked(result) == IntPtr.Zero ? null : Windows1252.Decode(result);

        /// <summary>A handle that takes the share over; null where there is no native object.</summary>
        public static T CheckedHandle<T>(Share result, Func<Share, T> adopt) where T : class =>
            Checked(result).IsInvalid ? null : adopt(result);

        public static Flag ToFlag(bool value) => value ? Flag.True : Flag.False;

        public static KOMA_INT_REF ToNative(KOMAIntRef client) => new KOMA_INT_REF(client);

        /// <summary>Null is the empty text.</summary>
        /// <exception cref="ArgumentException">The text holds U+0000, at which the native library's text ends.
        /// </exception>
        public static byte[] marshal_to_std_string(string source)
        {
            if (source != null && source.IndexOf('\0') >= 0)
            {
                throw new ArgumentException("The text holds the character U+0000, which the library cannot take.",
                                            nameof(source));
            }
            return Windows1252.Encode(source ?? "");
        }

        /// <summary>The day number of a boxed <see cref="DateTime"/>; 0, which is no date, before 1900.</summary>
        public static int marshal_to_DATE(ValueType boxedDate)
        {
            var date = (DateTime)boxedDate;
            return dovu_Date_Build(date.Day, date.Month, date.Year);
        }

        /// <summary>No date is <see cref="DateTime.MinValue"/>.</summary>
        public static DateTime marshal_from_DATE(int dayNumber)
        {
            dovu_Date_Split(dayNumber, out int day, out int month, out int year);
            return year == 0 ? DateTime.MinValue : new DateTime(year, month, day);
        }

        /// <summary>As the native library writes it: "05/04/2024", and the empty text for no date.</summary>
        public static string NativeDateText(int dayNumber) => CheckedText(dovu_Date_GetText(dayNumber));

        /// <summary>Without leading zeros: "5/4/2024".</summary>
        public static string ShortDateText(DateTime date) => Invariant("{0}/{1}/{2}", date.Day, date.Month, date.Year);

        /// <summary>"4000/3" or "4000/0".</summary>
        public static string FullAccountText(NativeAccount account) =>
            Invariant("{0}/{1}", account.Code, account.SubAccount);

        /// <summary>"4000/3" or "4000", and the empty text for no account.</summary>
        public static string AccountText(NativeAccount account)
        {
            if (account.Code == 0) return "";
            return account.SubAccount == 0 ? Invariant("{0}", account.Code) : FullAccountText(account);
        }

        private static string Invariant(string format, params object[] values) =>
            string.Format(CultureInfo.InvariantCulture, format, values);
    }
}
