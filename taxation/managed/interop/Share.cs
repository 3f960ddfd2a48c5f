using System;
using System.Runtime.InteropServices;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// One share of a native object; invalid where the native handle is empty. The runtime keeps it alive
    /// through each call, and gives it back on the finalizer thread if nobody disposes of it.
    /// </summary>
    internal sealed class Share : SafeHandle
    {
        public Share() : base(IntPtr.Zero, ownsHandle: true) { }

        public override bool IsInvalid => handle == IntPtr.Zero;

        protected override bool ReleaseHandle()
        {
            NativeMethods.dovu_Share_Release(handle);
            return true;
        }
    }
}
