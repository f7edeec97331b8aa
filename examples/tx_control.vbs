' Switches a phone's GSM transmitter on and off. The simulator stands in for the host and the phone.
Option Explicit

Dim simulator, tx, settings
Set simulator = CreateObject("Radiokit.Simulator")
Set tx = CreateObject("kw_radiokit_impl.HalTxControl")
simulator.Bind tx

Set settings = tx.CreateGsmTxControlParameter()
settings.BandNumber = 2
settings.Property2 = 37
settings.Property4 = 4     ' the power is Property5
settings.Property5 = 29.5
settings.Property10 = 0

WScript.Echo "Transmitter on:"
simulator.Expect "EC 27: ...", "EC 28: 00 00"
tx.GsmTxControl settings
WScript.Echo simulator.TakeTraffic()

WScript.Echo "Transmitter off:"
simulator.Expect "EC 29: 00 00", "EC 2A: 00 00"
tx.RfStop
WScript.Echo simulator.TakeTraffic()

WScript.Echo "The phone refuses:"
simulator.Expect "EC 27: ...", "EC 28: 00 03"
On Error Resume Next
tx.GsmTxControl settings
WScript.Echo "  0x" & Hex(Err.Number) & " " & Err.Description
On Error GoTo 0

Set tx = Nothing   ' before its host
