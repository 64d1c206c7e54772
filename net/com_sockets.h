// A message layer on stream sockets beside the ENet transport: one server or
// one client and one connection; messages framed with an eight-byte header
// (u8 kind: 0 a message, 1 a part of a large message; three bytes of padding;
// u32 frame length with the header, in host byte order); large messages of up
// to 499,995 bytes sent as parts of at most 5,000 bytes behind a u32 total
// (message length + 4); a tick each frame (the shell's sockets tick while the
// layer runs) that accepts, reads and writes without waiting. Any breach of
// the framing ends the connection ("resynchronising"). Main thread only.
//
// States: 0 off, 1 initialised, 2 client connecting, 3 server listening,
// 4 connected. State: the role, the state, the two sockets, the send and
// receive buffers, the large-message buffers and the five callbacks (module
// state).
#pragma once

// Set before ComSocketsInit (logged, and set all the same, after it).
void ComSocketsSetServerOrClient(char server);
char ComSocketsIsServer();
// Opens the role's socket and registers the tick; 1, or 0 when no socket.
char ComSocketsInit();
// Closes both sockets; when started also the state, the buffers and the tick.
void ComSocketsExit();
void ComSocketsDataInit();
void ComSocketsLargeMsgInit();
int ComSocketsGetState();

void ComSocketsSetReceiveMessageCallback(void (*cb)(char* data, int length));
void ComSocketsSetReceiveLargeMessageCallback(void (*cb)(char* data, long length));
void ComSocketsSetServerAcceptCallback(void (*cb)());
void ComSocketsSetClientConnectedCallback(void (*cb)());
void ComSocketsSetConnectionLostCallback(void (*cb)());

// 1 bound on every address; 0 in use or connected; -1 other failures.
char ComSocketsBindServer(unsigned short port);
// Binds, then listens for one connection: 1 (state 3), else the failure with
// the listening socket closed and state 0.
char ComSocketsBindServerAndListen(unsigned short port);
// Connects to ip or to the host name (exactly one of them): 1 connected or
// connecting (state 4 or 2); 0 with the reason in error (at least 64 bytes)
// for a host not found, down, unreachable or refusing; -1 for other failures.
char ComSocketsConnectClientToServer(const char* ip, const char* name, unsigned short port, char* error,
                                     unsigned int error_size);
// Ends a socket's sending, reads what still comes (100 ms apart, about 5 s at
// most) and closes it; the socket becomes -1.
void ComSocketsClose(int* socket);
// The peer has gone: sockets closed, the connection-lost callback (or the
// system alert without one), state and buffers reset.
void ComSocketsLostConnection();
// A framing fault: logged, and the layer shut down.
void ComSocketsNeedSychronization();
void ComSocketsTick();

// Queues a message of 1..16,291 bytes (refused while a large message is being
// sent, or when the queue has no room); 1 when queued.
char ComSocketsSendMessage(const char* data, int length);
char ComSocketsDoSendMessage(const char* data, int length, char large_part);
// Writes what the queue holds, as far as the socket takes it.
void ComSocketsSend();
void ComSocketsSendMessages();
// Reads what has arrived and hands up every whole frame.
void ComSocketsRecv();
void ComSocketsReadMessages();
void ComSocketsRecvProcessData(const char* data, int length);
void ComSocketsRecvGotMessage(char* frame, int length);
char ComSocketsIsSendQueueEmpty();
char ComSocketsCanSendNormalMessage();

// Starts sending a message of 1..499,995 bytes in parts; 1 when started.
char ComSocketsSendLargeMessage(const char* data, long length);
void ComSocketsLargeMsgTick();
void ComSocketsLargeMsgGotPart(const char* part, int length);
char ComSocketsCanSendLargeMessage();
char ComSocketsExpectingLargeMessage();
char ComSocketsSendingLargeMessage();
// Received / expected of the large message coming in, else 0.
float ComSocketsGetLargeMessageProgress();
char ComSocketsIsMessageSizeOk(long length);

// Logs "[title] function() - call - reason" (the parts given), and with popup
// shows the reason in a popup too.
void ComSocketsShowError(char popup, const char* function, const char* call, int error);

// The machine's name resolved, and its first address (a loopback one only when
// it has no other) as dotted text into buffer when it fits in *size bytes;
// *size becomes the text's length. 0 (buffer emptied) when it fails.
char ComSocketsGetLocalIPAddress(char* buffer, int* size);
// The machine's name (256 bytes) and address (64 bytes), each when given; 0
// when the name does not resolve.
char ComSocketsGetServerAddress(char* address, char* name);
// The IPv4 addresses of the machine's interfaces that are up, loopback ones
// left out, as dotted texts, at most max of them (no name service is asked);
// their count.
int ComSocketsGetInterfaceAddresses(char (*out)[16], int max);
