# Random play of 30 s from the start of each level, on one store channel, after which the lobby must come to
# rest: a level that starts must play to an end, whatever was tapped before or during it.
#   cmake -DDRIVER=kavrel-drive -DCHANNEL=common -DPLAYS=1:9014,2:9015 -DLEVELS=1-20 -DWORK=DIR \
#         -P MonkeySweep.cmake
# Each play, of those separated by commas, is the wheel's "status" parameter and the monkey's seed. Every failing
# run is named, with the command that repeats it.
cmake_minimum_required(VERSION 3.25)

foreach(required DRIVER CHANNEL PLAYS LEVELS WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "MonkeySweep.cmake: ${required} is not set")
    endif()
endforeach()

string(REPLACE "-" ";" range "${LEVELS}")
list(GET range 0 firstLevel)
list(GET range -1 lastLevel)
file(MAKE_DIRECTORY "${WORK}")
set(script "${WORK}/monkey.drive")
file(WRITE "${script}" "monkey 30\nlobby\nexpect state LOBBY\n")

set(failures "")
set(runs 0)
string(REPLACE "," ";" plays "${PLAYS}")
foreach(play IN LISTS plays)
    string(REPLACE ":" ";" play "${play}")
    list(GET play 0 status)
    list(GET play 1 seed)
    set(sdk "${WORK}/${CHANNEL}-${status}.json")
    file(WRITE "${sdk}" "{ \"channel\": \"${CHANNEL}\", \"parameters\": { \"status\": \"${status}\" } }\n")
    foreach(level RANGE ${firstLevel} ${lastLevel})
        set(options --quality high --level ${level} --seed ${seed} --sdk "${sdk}")
        execute_process(COMMAND "${DRIVER}" ${options} "${script}" RESULT_VARIABLE result OUTPUT_QUIET
            ERROR_VARIABLE log)
        math(EXPR runs "${runs} + 1")
        if(NOT result EQUAL 0)
            string(REGEX MATCH "kavrel-drive: line [^\n]*" reason "${log}")
            string(SUBSTRING "${reason}" 0 240 reason)
            string(JOIN " " command "${DRIVER}" ${options} "${script}")
            string(APPEND failures "\n  status ${status}, level ${level}, seed ${seed}: ${reason}")
            string(APPEND failures "\n    ${command}")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR
        "On the channel \"${CHANNEL}\", of ${runs} random plays, these did not end:${failures}")
endif()
message(STATUS "On the channel \"${CHANNEL}\", ${runs} random plays all ended in the lobby")
