using System;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// A fault that the library met and turned into a false result, or into an empty page that stands for one it
    /// could not read.
    /// </summary>
    public class FaultReportedEventArgs : EventArgs
    {
        public FaultReportedEventArgs(string message, string source, int line)
        {
            Message = message;
            Source = source;
            Line = line;
        }

        public string Message { get; }

        /// <summary>The part of the library that met the fault, such as "Store" or "BusinessObjectBase".</summary>
        public string Source { get; }

        /// <summary>
        /// With <see cref="Source"/>, tells one kind of fault from another: in "BusinessObjectBase", 66 is a failed
        /// read and 94 a failed save.
        /// </summary>
        public int Line { get; }
    }
}
