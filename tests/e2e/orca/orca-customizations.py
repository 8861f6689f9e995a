# Orca's own settings for the screen reader runs: speech through the silent
# server, so nothing waits for a sound device, and the debug file written
# line by line, so a run reads each utterance as soon as it is said.
import orca.debug
import orca.settings

orca.settings.speechServerFactory = "silentspeech"
orca.settings.speechFactoryModules = ["silentspeech"]
orca.settings.enableSpeech = True

if orca.debug.debugFile:
    orca.debug.debugFile.flush()
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
