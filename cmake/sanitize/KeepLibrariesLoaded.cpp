// Linked only into sanitizer builds. Mesa's software GL driver leaves a few
// allocations behind and is unloaded before the leak check runs, so its leaks
// would be reported against no library at all. Never unloading a shared
// library keeps those reports attributable, and lsan.supp names the driver.
extern "C" int dlclose(void*) { return 0; }
