using System.Reflection;

[assembly: AssemblyTitle("TepaTaxBusinessObjects")]
[assembly: AssemblyDescription("UK tax business objects for .NET hosts")]
