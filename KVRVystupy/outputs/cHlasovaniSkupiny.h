#pragma once
// Published without members: the voting groups are held one by one (cHlasovaniSkupinyItem).
class cHlasovaniSkupiny {
};
