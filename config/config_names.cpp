/*
 * Defines the shell's settings-store name and the analyses' subkey beneath it.
 */
#include "config/config_names.h"

const char _ConfigName[] = "Quillmore\\Tolkara\\V1.0";
const char _AnalyzeConfigName[] = "Quillmore\\Tolkara\\V1.0\\Analyze";
