# Kalvor: chain list, choose a chain, start, let it run, stop; waits on speech
sleep 1
key alt+e
wait_speech 'Lista szeregów' 10
sleep 0.5
key Down
wait_speech '.' 5 || { mark "Down not spoken; pressing Alt twice"; key alt; sleep 0.5; key alt; sleep 0.5; key Down; wait_speech '.' 5; }
key Return
sleep 2
key alt+s; sleep 0.7; key t
sleep 3
key alt+s; sleep 0.7; key s
sleep 1.5
key alt+k
sleep 1
