# The mark of a run of CTest's, of its own, which CTest sets for itself as it reads the tests, and
# so for every test and all that a test starts (see temporary_folder.sh).
string(TIMESTAMP _when "%s%f" UTC)
string(RANDOM LENGTH 16 _random)
set(ENV{QUENBROOK_TEST_RUN} "${_when}-${_random}")
