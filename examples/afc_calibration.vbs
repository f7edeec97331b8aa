' Calibrates a phone's automatic frequency control: measure, calculate, write.
' The simulator stands in for the host and the phone.
Option Explicit

Dim simulator, afc, settings, results, constants, values
Set simulator = CreateObject("Radiokit.Simulator")
Set afc = CreateObject("kw_radiokit_impl.CommonAfcTuning")
simulator.Bind afc

WScript.Echo "Measure:"
Set settings = afc.CreateTuningParameters()
settings.Band = 2
settings.Property3 = 37
simulator.Expect "EC 1D: ...", "EC 1E: 00 00 0000 0001  0020 0028 0000  0003 0040 0000 0064  0010 0050" & _
                               " FC00 FE0C 0000 0208 0400  0064 1068 2000 30D4 3E80  0000"
Set results = afc.RunTuning(settings)
WScript.Echo simulator.TakeTraffic()

WScript.Echo "Calculate:"
Set constants = afc.CreateCalculationParameters()
constants.Band = 2
constants.Value3 = 0.5          ' the factor of the correction
constants.Value7 = 26           ' the reference
constants.Property1 = 4         ' a table of four entries,
constants.Value5 = -10          ' from -10
constants.Value6 = 20           ' in steps of 20,
constants.Coefficient(1) = 0.25 ' of the polynomial x / 4
Set values = afc.Calculate(constants, results)
WScript.Echo "  frequency correction " & values.Property1 & ", fitted centre " & Fix(values.FitCoefficient(0))

WScript.Echo "Write:"
simulator.Expect "EC 1F: ...", "EC 20: 00 00"
afc.WriteTuningValues values
WScript.Echo simulator.TakeTraffic()

Set afc = Nothing   ' before its host
