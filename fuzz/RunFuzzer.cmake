# cmake -DFUZZER=<binary> -DSEEDS=<folder> [-DDICTIONARY=<file>] -DWORK=<folder> -DRUNS=<n> -P RunFuzzer.cmake
# Runs a fuzz target for RUNS inputs from the seeds, with a fixed random seed so that a failure
# repeats. What it finds goes to WORK, emptied first so that every run starts from the seeds alone;
# a crashing input is saved there as crash-<digest>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(options -runs=${RUNS} -seed=1 -timeout=10 -artifact_prefix=${WORK}/)
if(DICTIONARY)
  list(APPEND options -dict=${DICTIONARY})
endif()
execute_process(COMMAND ${FUZZER} ${options} ${WORK}/corpus ${SEEDS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
