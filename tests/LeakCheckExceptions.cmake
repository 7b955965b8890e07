# LeakSanitizer's own tracer crashes at the exit of the splash test when ctest runs it (the test
# itself passes, and passes leak-checked when its binary is run by hand): that one test runs
# without the exit-time leak check. Without the sanitizers the setting changes nothing.
set_tests_properties("CompanyLogoTest.PlaysTheEmblemFadesTheNameInAndGivesWayToTheLanguageChoice"
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
